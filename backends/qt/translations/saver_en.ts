<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Messages</name>
    <message>
        <source>キーが開けません。</source>
        <translation>The settings key cannot be opened.</translation>
    </message>
</context>
<context>
    <name>ParadeConfigForm</name>
    <message>
        <source>人数</source>
        <translation>Number of characters</translation>
    </message>
    <message>
        <source>歩く速さ</source>
        <translation>Walking speed</translation>
    </message>
    <message>
        <source>背景を切り替える時間</source>
        <translation>Time until the picture changes</translation>
    </message>
    <message>
        <source>背景を塗りつぶす色の指定</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Single colour</translation>
    </message>
    <message>
        <source>色の指定</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>かめさん</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>少しゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>少し急ぎ足</source>
        <translation>Brisk</translation>
    </message>
    <message>
        <source>うさぎさん</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>%1人</source>
        <extracomment>The number of walkers; %1 is the number.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1秒</source>
        <extracomment>Seconds; %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SlideConfigForm</name>
    <message>
        <source>表示時間</source>
        <translation>Time each picture is shown</translation>
    </message>
    <message>
        <source>スライドショー</source>
        <translation>Slide show</translation>
    </message>
    <message>
        <source>%1秒</source>
        <extracomment>Seconds; %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
</TS>
