<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>色を取得</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>テクスチャ</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>複数のテクスチャを使用</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>テーマの色</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>標準の色</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>透明度</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>その他の色</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>色なし</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>アルファ</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>マルチテクスチャ</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>ブレンド</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>背面カリング</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>ミラー</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>変形</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>アニメ</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>他へコピー</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>側面にも適用</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>側面にコピー</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>ベベルにも適用</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>ベベルにコピー</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>図形にも適用</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>図形にコピー</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>塗りにも適用</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>塗りにコピー</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>輪郭にも適用</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>輪郭にコピー</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>テキストにも適用</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>テキストにコピー</translation>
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
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>ダイナミック背景の設定</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>テクスチャ 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>ミラー</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>変形</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>アニメ</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>テクスチャ 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>少なくとも 1 つのグループを使用してください。</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>画像を選択してください。</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>背景画像の選択</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>画像ファイル (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>ベベルの形状</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>ベベルの高さ</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>丸いベベル</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>距離</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>フェード</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>書き出し</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>幅</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高さ</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>ビデオ</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>圧縮形式</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;他のコーデックをダウンロード&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>連番画像</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>出力フォルダーを開く</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>書き出し中です。お待ちください。</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>画像ファイルの保存</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>ビデオファイルの保存</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>連番ファイルの保存</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>画像を %1 に書き込めませんでした。</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>画像を %1 に書き込めませんでした。
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>画像を書き出しました。</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>フレームが記録されませんでした。記録中にビューが再描画されませんでした。</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>書き出しに失敗しました: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>書き出しが完了しました。</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>書き出しがまだ実行中です。</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>書き出しサイズまたはフレームレートが無効です。</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>Flash への書き出しには対応していません。別の種類を選んでください。</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>ビデオファイル「%1」を最後まで書き込めませんでした。</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>アニメーションが大きすぎて、パレットが 1 つの GIF にできません。サイズを小さくするか、フレーム数を減らすか、高品質の GIF を選んでください。</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>ビデオエンコーダーがフレームを受け付けなくなりました。「%1」は不完全です。</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>書き出しサイズが GIF には大きすぎます。</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>「%1」を書き込めませんでした。</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>「%1」を書き込めませんでした: %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>画像を %1 として書き込むことはできません。</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 は既に存在します。
置き換えますか？</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>プレゼンテーションのデザイン</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>ページサイズ</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>向き</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>縦</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>横</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>幅</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高さ</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>レンダリングサイズの設定</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>全画面</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>新しいプレゼンテーション</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>プレゼンテーションのひな形</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>共通</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>空白</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>プレゼンテーションのひな形の種類を選んでください</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>プレゼンテーションのひな形を選んでください</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>プロファイル</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>幅:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高さ:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>サイズ:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>解像度:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>ピクセル縦横比:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>縦横比を補正</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>最大解像度はグラフィックカードの性能によります（3D レンダリング）</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>米国標準用紙</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>レター用紙</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>リーガル用紙</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>タブロイド</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>国際標準用紙</translation>
        </message>
        <message>
            <source>A6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>105:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>148:210:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>210:297:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>297:420:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>176:250:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>250:353:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>353:500:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>114:162:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>162:229:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>229:324:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>110:220:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Japanese Post Card</source>
            <translation>はがき</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>写真</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>横, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>横, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>横, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>横, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>縦, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>縦, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>縦, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>縦, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, 縦</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, 縦</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, 縦</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, 縦</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, 横</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, 横</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, 横</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, 横</translation>
        </message>
        <message>
            <source>305:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation>ウェブ</translation>
        </message>
        <message>
            <source>640x480</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>640:480:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>800x600</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>800:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1024x768</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1024:768:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1152x864</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1152:864:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1280x1024</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1280:1024:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1600x1200</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1600:1200:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium Rect, 300x250</source>
            <translation>中サイズ長方形, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>長方形, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>バナー, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>ワイド縦長方形, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>モバイル端末</translation>
        </message>
        <message>
            <source>176x208</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>176:208:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>176x220</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>176:220:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>208*320</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>208:320:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>240x320</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>240:320:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>352x416</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>352:416:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film&amp;Video</source>
            <translation>映画&amp;ビデオ</translation>
        </message>
        <message>
            <source>NTSC DV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>720:480:Pixel:72:Pixel/Inch:0.9</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC DV Widescreen</source>
            <translation>NTSC DV ワイド</translation>
        </message>
        <message>
            <source>720:480:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>720:486:Pixel:72:Inch:0.9</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen</source>
            <translation>NTSC D1 ワイド</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 正方形ピクセル</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 ワイド 正方形ピクセル</translation>
        </message>
        <message>
            <source>864:486:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.07</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen</source>
            <translation>PAL D1/DV ワイド</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV 正方形ピクセル</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV ワイド 正方形ピクセル</translation>
        </message>
        <message>
            <source>1024:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HDV/HDTV 720p</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1280:720:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HDV 1080p</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1440:1080:Pixel:72:Pixel/Inch:1.33</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DVCPRO HD 720p</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>960:720:Pixel:72:Pixel/Inch:1.33</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DVCPRO HD 1080p</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1280:1080:Pixel:72:Pixel/Inch:1.5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HDTV 1080p</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1920:1080:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cineon Half</source>
            <translation>Cineon ハーフ</translation>
        </message>
        <message>
            <source>1828:1332:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>3656:2664:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 2K</source>
            <translation>フィルム, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>フィルム, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>正方形ピクセル</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 標準(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC ワイド(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL ワイド(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 アナモルフィック(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>アナモルフィック 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>レンダリングサイズの設定</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>SVG 図形</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>SVG の種類</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>SVG ファイルを開く</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>ファイルの選択</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG ファイル (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>SVG の種類</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>図形を挿入</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>ファイルから挿入</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>ファイルの選択</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG ファイル (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>メディア</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>出力フォルダーを開く</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>パッケージとして保存</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>パッケージの保存</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>フォルダー %1 は既に存在します。
このフォルダーにパッケージを保存しますか？既存のファイルは残ります。</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>パッケージを %1 に保存しましたが、次のファイルは含まれていません。ドキュメントのコピーには元のパスが残ります:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>パッケージを %1 に保存しました。フォルダーにあったファイルはそのまま残し、次のファイルは新しい名前で書き込みました:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>パッケージフォルダー %1 を作成できませんでした。</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>パッケージを保存できませんでした。ドキュメント %1 を書き込めませんでした。
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>「%1」はパッケージに入れられるメディアの種類ではありません</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>パスがメディアフォルダーの外を指しています</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>見つかりません</translation>
        </message>
        <message>
            <source>not a plain file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a link that leads out of the document's folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a link to a file that is not %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>could not be copied</source>
            <translation>コピーできませんでした</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>書き込めませんでした</translation>
        </message>
        <message>
            <source>a video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a 3D model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>an SVG drawing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a picture or a video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saving the package…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvShapeLib</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>基本</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>文字図形</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>ひな形</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>図形リスト %1 を保存できませんでした。
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>図形を追加</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>図形を編集</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>図形を削除</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>図形の種類</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>スタイル一覧</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>スカイボックス背景の設定</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>空</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>アニメ</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>変形</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>ミラー</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>床</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>スライドのひな形</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D モデル</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>グラフと表</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>画像ウォール</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>ナビゲーション</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>共通</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>空白</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>輪郭の幅 (2D テキスト)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>テキストの奥行き (3D テキスト)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>文字間隔</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>行間</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>文字の方向</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>横</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>縦</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>水平方向の配置</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中央</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>均等割り付け</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>垂直方向の配置</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>下線</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>文字の下に線を引きます (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>取り消し線</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>文字の中央に線を引きます</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>上付き</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>通常の文字より小さく上に表示します</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>下付き</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>通常の文字より小さく下に表示します</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>行頭文字</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>行頭文字を選びます</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>文字図形</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>文字図形の種類</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>スタイル一覧</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>テクスチャのアニメーション</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>移動</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>ひな形</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>アニメーションなし</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>横に半分スクロール</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>縦に半分スクロール</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>横に半分の縮尺</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>縦に半分の縮尺</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>テクスチャ</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>テクスチャの変形</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>移動</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>ひな形</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>変形なし</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>横に半分スクロール</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>縦に半分スクロール</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>90 度回転</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>横に半分の縮尺</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>縦に半分の縮尺</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>グレー</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>頂点</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>アスペクト</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>フロー</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>メディアン</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>モジュール</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>オリジン</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>テクニック</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>アーバン</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>テーマ一覧</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>テーマのエラー</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>テーマを保存できませんでした。</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>このテーマはソフトウェアに付属しているため削除できません。</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>このテーマを削除しますか?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>テーマの削除</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>同じ名前のテーマがあります。</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>テーマの設定</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>テキスト/背景 - 濃い色 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>テキスト/背景 - 淡い色 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>テキスト/背景 - 濃い色 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>テキスト/背景 - 淡い色 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>アクセント 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>アクセント 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>アクセント 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>アクセント 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>アクセント 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>アクセント 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>テーマ名を入力してください。</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>幅</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高さ</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>奥行き</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>オイラー角で回転</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>メールでニュースレターを受け取りましょう。</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>メール</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>登録する</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>いいえ、結構です</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>有効なメールアドレスを入力してください。</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>穴</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>長方形</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>角丸長方形</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>角の半径</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>楕円</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>円弧</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>開始角度</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>弧の角度</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>凹多角形</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>辺の数</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>内径</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>凸多角形</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>矢印</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>矢じりの幅</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>矢じりの高さ</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>両方向</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>曲がり</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>向き</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>リング</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>半径</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>角丸立方体</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>面取り</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>円柱</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>円錐</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>プロパティなし</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>のプロパティ</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
    </context>
</TS>
