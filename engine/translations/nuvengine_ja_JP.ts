<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>NuvGradient</name>
        <message>
            <source>Gradient</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>線形</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>放射状</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Add Stop</source>
            <translation>分岐点を追加</translation>
        </message>
        <message>
            <source>Remove Stop</source>
            <translation>分岐点を削除</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Stop Colour</source>
            <translation>分岐点の色</translation>
        </message>
    </context>
    <context>
        <name>NuvManipulator</name>
        <message>
            <source>&amp;Edit</source>
            <translation>編集(&amp;E)</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直し</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>切り取り</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべて選択</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>画像の選択</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>画像ファイル (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>The image %1 could not be read.</source>
            <translation>画像 %1 を読み込めませんでした。</translation>
        </message>
    </context>
    <context>
        <name>NuvMultiTexture</name>
        <message>
            <source>Multi-Texture</source>
            <translation>マルチテクスチャ</translation>
        </message>
        <message>
            <source>Layer %1</source>
            <translation>レイヤー %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Multiply</source>
            <translation>乗算</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>加算</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>アルファ</translation>
        </message>
        <message>
            <source>Texture</source>
            <translation>テクスチャ</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>モード</translation>
        </message>
        <message>
            <source>Tiling</source>
            <translation>タイリング</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>テクスチャ画像の選択</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>画像ファイル (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvOgreContext</name>
        <message>
            <source>3D graphics could not be started, so the program cannot run.
It needs an X server (or XWayland) with OpenGL.

%1</source>
            <translation>3D グラフィックスを開始できなかったため、プログラムを実行できません。
OpenGL を備えた X サーバー (または XWayland) が必要です。

%1</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentation</name>
        <message>
            <source>Untitled</source>
            <translation>無題</translation>
        </message>
    </context>
    <context>
        <name>NuvTextNodeEditor</name>
        <message>
            <source>Enter: done   Shift+Enter: new line   Esc: cancel</source>
            <translation>Enter: 確定   Shift+Enter: 改行   Esc: キャンセル</translation>
        </message>
    </context>
    <context>
        <name>QComboBox</name>
        <message>
            <source>Linear</source>
            <translation>線形</translation>
        </message>
        <message>
            <source>Ease In</source>
            <translation>イーズイン</translation>
        </message>
        <message>
            <source>Ease Out</source>
            <translation>イーズアウト</translation>
        </message>
        <message>
            <source>Ease In-Out</source>
            <translation>イーズインアウト</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>バック</translation>
        </message>
        <message>
            <source>Bounce</source>
            <translation>バウンド</translation>
        </message>
    </context>
</TS>
