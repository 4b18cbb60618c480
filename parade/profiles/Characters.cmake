# The character savers, one line each: the name (settings key, display name,
# and in lower case the program's name and its pictures' folder) and the
# profile number. The application title is the name followed by
# "スクリーンセーバー" unless TITLE gives it.
#
# A new character is one line here, its profile file beside this one
# (parade/profiles/NAME.cpp, defining parade::profiles::NAME()) and its art
# file (tools/artgen/NAME.cpp, defining artgen::NAME()).
saver_character(Torvane   1)
saver_character(Esmerod   2)
saver_character(Pivelle   3)
saver_character(Nollis    4)
saver_character(Orlinde   5)
saver_character(Kestrow   6 TITLE "Kestrowクリーンセーバー")
saver_character(Sallowe   7 TITLE "Salloweクリーンセーバー")
saver_character(Draymont  8)
saver_character(Wendrick  9)
saver_character(Gorvath  10 TITLE "Gorvathクリーンセーバー")
saver_character(Lunetta  11 TITLE "Lunettaクリーンセーバー")
saver_character(Carrowin 12)
