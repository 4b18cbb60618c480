; The setup program of the screen savers for Windows, one script for both
; architectures, built on Linux with makensis 3.08 (Debian's nsis) by
; scripts/windows-release.sh:
;
;   makensis -INPUTCHARSET UTF8 -DSAVER_ARCH=x64 -DSAVER_BUILD=$PWD/build-win64 \
;     -DSAVER_BIN=$PWD/build-win64/bin -DSAVER_OUTFILE=$PWD/setup-x64.exe \
;     packaging/windows/setup.nsi
;
;   SAVER_ARCH     x64: a 64-bit setup of the x86_64 savers for 64-bit Windows;
;                  x86: a 32-bit setup of the i686 savers for 32-bit Windows,
;                  which refuses to run on 64-bit Windows.
;   (Paths absolute: makensis works in this script's folder.)
;   SAVER_BUILD    the win32 build folder of that architecture: the build
;                  generates packaging/windows/ there (Savers.nsh: the version
;                  and the programs; the read-me texts).
;   SAVER_BIN      the folder of the .scr files to pack (signed ones, say).
;   SAVER_OUTFILE  the setup program to write.
;   SAVER_SIGN     optional: a program that signs the file given as its one
;                  argument; it is run on the uninstaller before it is packed
;                  and on the finished setup program.
;
; The savers go into the system folder ($SYSDIR), since Windows lists the
; screen savers of that folder for every user; so the setup is per machine
; and needs administrator rights. The uninstaller is kept in Program Files,
; the list of what was installed under HKLM (PRODUCT_KEY). Each user's settings
; (HKCU\Software\Varnholt\...) are the user's data: nothing here touches them.
;
; The user's screen saver is a setting of the account signed in at the
; desktop (its HKCU). An elevated setup runs as whoever gave the
; administrator's password, which for a standard user is another account; so
; the setup offers that choice only when it runs as the account signed in to
; the session, and otherwise says where to choose the screen saver instead.
;
; Command line: /S silent; /SCREENSAVER=NAME (one of the programs, without
; .scr) ticks "make this my screen saver" with NAME chosen on that page, and
; with /S makes it the screen saver of the account signed in (when the setup
; runs as that account).

Unicode true
!if "${SAVER_ARCH}" == "x64"
  Target amd64-unicode
!else if "${SAVER_ARCH}" == "x86"
  Target x86-unicode
!else
  !error "SAVER_ARCH must be x64 or x86"
!endif

!include "${SAVER_BUILD}/packaging/windows/Savers.nsh"
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include Sections.nsh

Var CurrentSaver   ; the program chosen on the page (or by /SCREENSAVER=), or ""
Var CurrentWanted  ; 1: make $CurrentSaver the user's screen saver
Var CurrentCheck
Var CurrentList
Var SetupUser      ; the account this setup runs as
Var SessionUser    ; the account signed in to this desktop session

!define PRODUCT "Quillmere ScreenSaver"
!define PUBLISHER "Varnholt"
!define PACKAGE "quillmere-screensavers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuillmereScreenSaver"
; The programs this setup put into the system folder, one value each
; (NAME.scr = 1): the uninstaller removes those and no other file, and an
; upgrade removes the ones no longer chosen.
!define PRODUCT_KEY "Software\Varnholt\Quillmere ScreenSaver Setup"
!define INSTALLED_KEY "${PRODUCT_KEY}\Installed"
!define DESKTOP_KEY "Control Panel\Desktop"
; The first saver's icon stands for the product. makensis reads relative
; paths from this script's folder (it changes into it).
!define ICON "../../savers/win32/icons/torvane.ico"
!define TEXTS "${SAVER_BUILD}/packaging/windows"

Name "${PRODUCT} ${SAVER_VERSION}"
OutFile "${SAVER_OUTFILE}"
RequestExecutionLevel admin
; Sharp at every scale (the setup draws with the system's DPI).
ManifestDPIAware true
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${SAVER_VERSION} (${SAVER_ARCH})"
!if "${SAVER_ARCH}" == "x64"
  InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
  InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif

; Signing hook: makensis runs SAVER_SIGN on the uninstaller it is about to
; pack and on the setup program it has written; a failure fails the build.
!ifdef SAVER_SIGN
  !uninstfinalize '"${SAVER_SIGN}" "%1"' = 0
  !finalize '"${SAVER_SIGN}" "%1"' = 0
!endif

; ---- Pages and languages (the user's UI language picks one, else English)

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; Our own picture on the welcome and finish pages (scripts/windows-setup-picture.sh).
!define MUI_WELCOMEFINISHPAGE_BITMAP "welcome.bmp"
!insertmacro MUI_PAGE_WELCOME
; The first page is a read-me, not an agreement.
!define MUI_PAGE_HEADER_TEXT "$(SAVER_README_TITLE)"
!define MUI_PAGE_HEADER_SUBTEXT "$(SAVER_README_SUBTITLE)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(SAVER_README_TOP)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(SAVER_README_BOTTOM)"
!insertmacro MUI_PAGE_LICENSE "$(SAVER_README)"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
Page custom CurrentSaverPage CurrentSaverLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LicenseLangString SAVER_README ${LANG_ENGLISH} "${TEXTS}/setup-readme-en.txt"
LicenseLangString SAVER_README ${LANG_JAPANESE} "${TEXTS}/setup-readme-ja.txt"
LangString SAVER_README_TITLE ${LANG_ENGLISH} "Read me"
LangString SAVER_README_TITLE ${LANG_JAPANESE} "お読みください"
LangString SAVER_README_SUBTITLE ${LANG_ENGLISH} "About ${PRODUCT} ${SAVER_VERSION} and this setup."
LangString SAVER_README_SUBTITLE ${LANG_JAPANESE} "${PRODUCT} ${SAVER_VERSION} とこのセットアップについて。"
LangString SAVER_README_TOP ${LANG_ENGLISH} "Scroll down to read the rest."
LangString SAVER_README_TOP ${LANG_JAPANESE} "続きはスクロールしてお読みください。"
LangString SAVER_README_BOTTOM ${LANG_ENGLISH} "Press Next to choose the screen savers."
LangString SAVER_README_BOTTOM ${LANG_JAPANESE} "[次へ] を押してスクリーンセーバーを選んでください。"
LangString SAVER_CURRENT_TITLE ${LANG_ENGLISH} "Current screen saver"
LangString SAVER_CURRENT_TITLE ${LANG_JAPANESE} "現在のスクリーンセーバー"
LangString SAVER_CURRENT_SUBTITLE ${LANG_ENGLISH} "Optionally make one of the screen savers you chose your screen saver."
LangString SAVER_CURRENT_SUBTITLE ${LANG_JAPANESE} "必要なら、選んだスクリーンセーバーの 1 つを自分のスクリーンセーバーにします。"
LangString SAVER_OTHER_ACCOUNT ${LANG_ENGLISH} "This setup runs as the account $SetupUser, not as $SessionUser, who is signed in. To make one of the screen savers your screen saver, choose it after the setup in Windows' Screen Saver Settings (Personalization)."
LangString SAVER_OTHER_ACCOUNT ${LANG_JAPANESE} "このセットアップはサインイン中の $SessionUser ではなく、アカウント $SetupUser で実行されています。スクリーンセーバーを自分のものにするには、セットアップの後で Windows の [スクリーン セーバーの設定] (個人設定) で選んでください。"
LangString SAVER_CURRENT_CHECK ${LANG_ENGLISH} "Make this my screen saver:"
LangString SAVER_CURRENT_CHECK ${LANG_JAPANESE} "次のセーバーを自分のスクリーンセーバーにする:"
LangString SAVER_WRONG_ARCH ${LANG_ENGLISH} "This setup is for 32-bit Windows. On 64-bit Windows, run ${PACKAGE}-${SAVER_VERSION}-setup-x64.exe instead."
LangString SAVER_WRONG_ARCH ${LANG_JAPANESE} "このセットアップは 32 ビット版 Windows 用です。64 ビット版 Windows では ${PACKAGE}-${SAVER_VERSION}-setup-x64.exe を実行してください。"
LangString SAVER_NEED_ADMIN ${LANG_ENGLISH} "${PRODUCT} is installed into the Windows system folder for every user, which needs administrator rights. Run this program as an administrator."
LangString SAVER_NEED_ADMIN ${LANG_JAPANESE} "${PRODUCT} はすべてのユーザー用に Windows のシステム フォルダーへインストールするため、管理者の権限が必要です。管理者として実行してください。"
LangString SAVER_UNKNOWN ${LANG_ENGLISH} "/SCREENSAVER: no such screen saver in this setup:"
LangString SAVER_UNKNOWN ${LANG_JAPANESE} "/SCREENSAVER: このセットアップにないスクリーンセーバーです:"

; ---- Version information of the setup program

VIProductVersion "${SAVER_VERSION_QUAD}"
VIFileVersion "${SAVER_VERSION_QUAD}"
!macro SAVER_VERSION_KEYS LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANG} "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${SAVER_VERSION}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${SAVER_VERSION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. All rights reserved."
  VIAddVersionKey /LANG=${LANG} "OriginalFilename" "${PACKAGE}-${SAVER_VERSION}-setup-${SAVER_ARCH}.exe"
!macroend
!insertmacro SAVER_VERSION_KEYS ${LANG_ENGLISH} "${PRODUCT} setup (${SAVER_ARCH})"
!insertmacro SAVER_VERSION_KEYS ${LANG_JAPANESE} "${PRODUCT} セットアップ (${SAVER_ARCH})"

; ---- One section per program, all chosen by default, after one that stops
; running savers of ours (a running program's file cannot be replaced)

Section "-stop"
  Call StopSavers
SectionEnd

!macro SAVER_SECTION NAME ENGLISH TITLE
  LangString SAVER_LABEL_${NAME} ${LANG_ENGLISH} "${ENGLISH} (${NAME}.scr)"
  LangString SAVER_LABEL_${NAME} ${LANG_JAPANESE} "${TITLE} (${NAME}.scr)"
  Section "$(SAVER_LABEL_${NAME})" SAVER_SECTION_${NAME}
    SetOutPath "$SYSDIR"
    File "${SAVER_BIN}/${NAME}.scr"
    WriteRegDWORD HKLM "${INSTALLED_KEY}" "${NAME}.scr" 1
  SectionEnd
!macroend
!insertmacro SAVER_FOR_EACH SAVER_SECTION

; An upgrade that leaves a program out removes the copy an earlier run put there.
!macro SAVER_REMOVE_UNCHOSEN NAME ENGLISH TITLE
  ${IfNot} ${SectionIsSelected} ${SAVER_SECTION_${NAME}}
    ReadRegDWORD $0 HKLM "${INSTALLED_KEY}" "${NAME}.scr"
    ${If} $0 == 1
      Delete /REBOOTOK "$SYSDIR\${NAME}.scr"
      DeleteRegValue HKLM "${INSTALLED_KEY}" "${NAME}.scr"
    ${EndIf}
  ${EndIf}
!macroend

!macro SAVER_ADD_SIZE NAME ENGLISH TITLE
  ${If} ${SectionIsSelected} ${SAVER_SECTION_${NAME}}
    SectionGetSize ${SAVER_SECTION_${NAME}} $1
    IntOp $0 $0 + $1
  ${EndIf}
!macroend

; ---- Stopping running savers of ours before their files are replaced or removed

!macro SAVER_IMAGE_ARGUMENT NAME ENGLISH TITLE
  StrCpy $0 "$0 /IM ${NAME}.scr"
!macroend

!macro SAVER_STOP_FUNCTION PREFIX
  Function ${PREFIX}StopSavers
    StrCpy $0 ""
    !insertmacro SAVER_FOR_EACH SAVER_IMAGE_ARGUMENT
    nsExec::Exec '"$SYSDIR\taskkill.exe" /F$0'
    Pop $1
    ${If} $1 == 0
      ; Something was running: give it a moment to end and let go of its file.
      Sleep 1000
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro SAVER_STOP_FUNCTION ""
!insertmacro SAVER_STOP_FUNCTION "un."

; The manifest asks Windows for elevation; an account that cannot have it
; (no administrator, or a system without UAC run by a plain user) is told so
; instead of failing half-way.
!macro SAVER_REQUIRE_ADMIN
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "$(SAVER_NEED_ADMIN)" /SD IDOK
    SetErrorLevel 740   ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
!macroend

; ---- Installing

!macro SAVER_SELECT_INSTALLED NAME ENGLISH TITLE
  ReadRegDWORD $1 HKLM "${INSTALLED_KEY}" "${NAME}.scr"
  ${If} $1 != 1
  ${OrIfNot} ${FileExists} "$SYSDIR\${NAME}.scr"
    !insertmacro UnselectSection ${SAVER_SECTION_${NAME}}
  ${EndIf}
!macroend

!macro SAVER_SELECT_NAMED NAME ENGLISH TITLE
  ${If} $CurrentSaver == "${NAME}"
    !insertmacro SelectSection ${SAVER_SECTION_${NAME}}
  ${EndIf}
!macroend

!macro SAVER_CHECK_NAME NAME ENGLISH TITLE
  StrCmp $R1 "${NAME}" known_saver
!macroend

Function .onInit
  !if "${SAVER_ARCH}" == "x86"
    ${If} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "$(SAVER_WRONG_ARCH)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  !else
    ; A 64-bit process sees the real system folder ($SYSDIR is System32,
    ; not SysWOW64) and the 64-bit registry without any redirection to turn
    ; off; the view is named all the same.
    SetRegView 64
  !endif
  !insertmacro SAVER_REQUIRE_ADMIN
  Call FindAccounts
  ; An upgrade starts from what is installed.
  ReadRegStr $0 HKLM "${PRODUCT_KEY}" "InstallLocation"
  ${If} $0 != ""
    !insertmacro SAVER_FOR_EACH SAVER_SELECT_INSTALLED
  ${EndIf}
  StrCpy $CurrentSaver ""
  StrCpy $CurrentWanted 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/SCREENSAVER=" $R1
  ${IfNot} ${Errors}
    StrCpy $CurrentSaver $R1
    StrCpy $CurrentWanted 1
    !insertmacro SAVER_FOR_EACH SAVER_CHECK_NAME
    MessageBox MB_OK|MB_ICONSTOP "$(SAVER_UNKNOWN) $R1" /SD IDOK
    SetErrorLevel 2
    Quit
    known_saver:
    ; The saver asked for is installed, whatever ran before.
    !insertmacro SAVER_FOR_EACH SAVER_SELECT_NAMED
  ${EndIf}
FunctionEnd

; FindAccounts: $SetupUser, the account of this process, and $SessionUser,
; the one signed in to the session it runs in (as DOMAIN\name each; the
; session's is "" when the system cannot say).
Function FindAccounts
  System::Call 'advapi32::GetUserNameW(w .r0, *i ${NSIS_MAX_STRLEN}) i .r1'
  ReadEnvStr $1 USERDOMAIN
  StrCpy $SetupUser "$1\$0"
  StrCpy $SessionUser ""
  ; WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION; WTSUserName 5, WTSDomainName 7.
  System::Call 'wtsapi32::WTSQuerySessionInformationW(p 0, i -1, i 5, *p .r2, *i .r3) i .r4'
  ${If} $4 == 0
    Return
  ${EndIf}
  System::Call 'kernel32::lstrcpynW(w .r0, p r2, i ${NSIS_MAX_STRLEN})'
  System::Call 'wtsapi32::WTSFreeMemory(p r2)'
  System::Call 'wtsapi32::WTSQuerySessionInformationW(p 0, i -1, i 7, *p .r2, *i .r3) i .r4'
  ${If} $4 == 0
    Return
  ${EndIf}
  System::Call 'kernel32::lstrcpynW(w .r1, p r2, i ${NSIS_MAX_STRLEN})'
  System::Call 'wtsapi32::WTSFreeMemory(p r2)'
  StrCpy $SessionUser "$1\$0"
FunctionEnd


!macro SAVER_ADD_CHOICE NAME ENGLISH TITLE
  ${If} ${SectionIsSelected} ${SAVER_SECTION_${NAME}}
    ${NSD_CB_AddString} $CurrentList "$(SAVER_LABEL_${NAME})"
  ${EndIf}
!macroend

!macro SAVER_MATCH_CHOICE NAME ENGLISH TITLE
  StrCmp $0 "$(SAVER_LABEL_${NAME})" 0 +2
    StrCpy $CurrentSaver "${NAME}"
!macroend

!macro SAVER_SHOW_CHOICE NAME ENGLISH TITLE
  ${If} $CurrentSaver == "${NAME}"
    SendMessage $CurrentList ${CB_SELECTSTRING} -1 "STR:$(SAVER_LABEL_${NAME})" $1
  ${EndIf}
!macroend

; The page that offers to make one of the chosen programs the user's screen
; saver: off unless the user ticks it (or gave /SCREENSAVER=). It shows what
; was chosen when the user comes back to it; every change is kept at once,
; since Back leaves the page without its leave function.
Function CurrentSaverPage
  !insertmacro MUI_HEADER_TEXT "$(SAVER_CURRENT_TITLE)" "$(SAVER_CURRENT_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $0
  ; Another account's choice is not ours to make (names compare without case).
  ${If} $SessionUser != $SetupUser
    ${NSD_CreateLabel} 0 0 100% 48u "$(SAVER_OTHER_ACCOUNT)"
    Pop $0
    nsDialogs::Show
    Return
  ${EndIf}
  ${NSD_CreateCheckbox} 0 0 100% 12u "$(SAVER_CURRENT_CHECK)"
  Pop $CurrentCheck
  ${NSD_CreateDropList} 12u 16u 80% 120u ""
  Pop $CurrentList
  !insertmacro SAVER_FOR_EACH SAVER_ADD_CHOICE
  SendMessage $CurrentList ${CB_GETCOUNT} 0 0 $0
  ${If} $0 == 0
    Abort   ; nothing chosen: no page
  ${EndIf}
  ; The saver chosen before, if it is still among the chosen programs; else the first.
  StrCpy $1 ${CB_ERR}
  !insertmacro SAVER_FOR_EACH SAVER_SHOW_CHOICE
  ${If} $1 == ${CB_ERR}
    SendMessage $CurrentList ${CB_SETCURSEL} 0 0
  ${EndIf}
  ${If} $CurrentWanted == 1
    ${NSD_Check} $CurrentCheck
  ${Else}
    EnableWindow $CurrentList 0
  ${EndIf}
  Call CurrentSaverChanged
  ${NSD_OnClick} $CurrentCheck CurrentSaverToggled
  ${NSD_OnChange} $CurrentList CurrentSaverChanged
  ${NSD_SetFocus} $CurrentCheck
  nsDialogs::Show
FunctionEnd

Function CurrentSaverToggled
  ${NSD_GetState} $CurrentCheck $0
  EnableWindow $CurrentList $0
  StrCpy $CurrentWanted 0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $CurrentWanted 1
  ${EndIf}
FunctionEnd

Function CurrentSaverChanged
  ; The entry chosen (the box's own text lags behind during the change).
  SendMessage $CurrentList ${CB_GETCURSEL} 0 0 $1
  System::Call 'user32::SendMessageW(p $CurrentList, i ${CB_GETLBTEXT}, p r1, w .r0)'
  !insertmacro SAVER_FOR_EACH SAVER_MATCH_CHOICE
FunctionEnd

Function CurrentSaverLeave
FunctionEnd

Section "-finish"
  !insertmacro SAVER_FOR_EACH SAVER_REMOVE_UNCHOSEN
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  StrCpy $0 0
  !insertmacro SAVER_FOR_EACH SAVER_ADD_SIZE
  ; One entry, whatever ran before: the same key is written again.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${SAVER_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Uninstall.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr HKLM "${PRODUCT_KEY}" "InstallLocation" "$INSTDIR"

  ${If} $CurrentWanted == 1
  ${AndIf} $CurrentSaver != ""
  ${AndIf} $SessionUser != $SetupUser
    DetailPrint "$(SAVER_OTHER_ACCOUNT)"
  ${ElseIf} $CurrentWanted == 1
  ${AndIf} $CurrentSaver != ""
  ${AndIf} ${FileExists} "$SYSDIR\$CurrentSaver.scr"
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\$CurrentSaver.scr"
    WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
    ; SPI_SETSCREENSAVEACTIVE, saved and announced to running programs.
    System::Call 'user32::SystemParametersInfoW(i 17, i 1, p 0, i 3)'
  ${EndIf}
SectionEnd

; ---- Uninstalling

Function un.onInit
  !if "${SAVER_ARCH}" == "x64"
    SetRegView 64
  !endif
  !insertmacro SAVER_REQUIRE_ADMIN
FunctionEnd

!macro SAVER_UNINSTALL NAME ENGLISH TITLE
  ReadRegDWORD $0 HKLM "${INSTALLED_KEY}" "${NAME}.scr"
  ${If} $0 == 1
    Delete /REBOOTOK "$SYSDIR\${NAME}.scr"
    ; A user whose screen saver it was is left with none rather than a missing file.
    ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${If} $1 == "$SYSDIR\${NAME}.scr"
      DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
  ${EndIf}
!macroend

Section "Uninstall"
  Call un.StopSavers
  !insertmacro SAVER_FOR_EACH SAVER_UNINSTALL
  DeleteRegKey HKLM "${PRODUCT_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Varnholt"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
