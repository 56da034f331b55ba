<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>現在位置</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>タイムラインの長さ</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>アニメーションの種類を選択</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>オブジェクト</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>ライト 1</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>ライト 2</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>ライト 3</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>シーン</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>オブジェクトを選択</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>アニメーションの速度</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>アニメーションの繰り返し</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>キーフレームを自動追加</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>キーフレームを追加</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>キーフレームを削除</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>キーフレームの値を削除</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>すべてのキーフレームを削除</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>前のキーフレーム</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>次のキーフレーム</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>レンダリングサイズ</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>アニメーションの書き出し</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>アニメーションを伸縮しますか?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>鏡面反射色</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>アルファ</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>図形の塗りつぶしの色</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>図形の面取りの色</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>図形の変形の強さ</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>テキストの塗りつぶしの色</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>テキストの面取りの色</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>テキストの変形の強さ</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>テキスト効果の値</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>テキストの位置</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>テキストの角度</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>文字の回転</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>カメラのキーフレームを設定</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>ライトのキーフレームを設定</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>シーンのキーフレームを設定</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>繰り返し回数の設定</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>繰り返し回数（0 は無限）:</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>すべてのキーフレームを削除しますか?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>キーフレームの値を設定</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>キーフレームをコピー</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>キーフレームに貼り付け</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>カメラのプロパティ</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>回転</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>アニメーションの書き出し</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>アンチエイリアスの品質</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>書き出しサイズ</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>透明な背景</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>リアルタイムレンダリング</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>ビデオ</translation>
        </message>
        <message>
            <source>Flash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GIF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>連番画像</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>ビデオ圧縮</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>圧縮形式</translation>
        </message>
        <message>
            <source>&lt;a href="https://www.zelvane3d.example/video-export"&gt;More Coder Download&lt;/a&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>H264</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>H265</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GIF Quality</source>
            <translation>GIF の品質</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>ループ回数</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>ファイル名</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>出力フォルダーを開く</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>ハードウェア AA: 画面キャプチャ</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>ソフトウェア AA: 高品質</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>コンピューター 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>コンピューター 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>コンピューター 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>コンピューター 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>コンピューター 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Flash の品質</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>ソフトウェア AA: グラフィックカードの性能に左右されます。注意して使用してください。</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>Flash ファイルに書き出せるのは %1 フレームまでです。</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>Flash ファイルにはこれほどの内容を書き出せません。サイズか長さを小さくしてください。</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 は既に存在します。
置き換えますか？</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>この連番画像は既に %1 個存在します（例: %2）。
置き換えますか？</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>ビデオファイルの保存</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Flash ファイルの保存</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>GIF ファイルの保存</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>連番画像の保存</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>ライトのプロパティ</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>角度 X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>角度 Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>鏡面反射色</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>シーンのプロパティ</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>拡大縮小</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>画像の書き出し</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>アンチエイリアスの品質</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>ハードウェア AA: 画面キャプチャ</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>ソフトウェア AA: 高品質</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>保存範囲</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>画像サイズ</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>透明な背景</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>出力フォルダーを開く</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(アルファチャンネル付き)(*.png);;JPG (*.jpg);;Tiff(アルファチャンネル付き)(*.tiff);;TGA(アルファチャンネル付き)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>ソフトウェア AA: グラフィックカードの性能に左右されます。注意して使用してください。</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>保存範囲から空の画像が書き出される可能性があります。続行しますか？</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>書き出し情報</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>書き出しが完了しました。</translation>
        </message>
        <message>
            <source>%1 files are written from the whole picture at once: at %2 X %3 pixels that takes about %4 MB of memory, more than this computer has free. Choose PNG, JPG, TIFF, TGA, BMP or PPM, which are written a band at a time, or a smaller size.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 files are written from the whole picture at once: at %2 X %3 pixels that takes about %4 MB of memory. Export anyway?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>画像を %1 に書き込めませんでした。
%2</translation>
        </message>
        <message>
            <source>Exporting the image…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KvtShapeToolbar</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文字の色</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>輪郭の色</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>文字のベベル</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>変形</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>塗りつぶしの色</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>ベベルの色</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>面取り</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>図形</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>プロパティ</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>水平方向に揃える</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>垂直方向に揃える</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>奥行きを揃える</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>同じサイズ</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>同じ位置</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>同じ回転</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>同じ拡大率</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>円形に配置</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>水平方向に均等配置</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>垂直方向に均等配置</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>奥行き方向に均等配置</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>位置をリセット</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>回転をリセット</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>拡大率をリセット</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>オブジェクトのサイズ、位置、回転、拡大率を変更します</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>図形の塗りつぶし</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>図形の塗りつぶしの色、テクスチャ、不透明度、テクスチャの変形とアニメーションを変更します</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>図形の側面</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>図形の側面の色、テクスチャ、不透明度、テクスチャの変形とアニメーションを変更します</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>効果</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>図形のベベルの種類、高さ、丸みを変更します</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>図形の種類</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>図形の種類 (四角形、円など) を変更します</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>図形のプロパティ (多角形の辺の数など) を変更します</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>3D テキストのベベルの種類、高さ、丸みを変更します</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>輪郭の色</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>テキストの輪郭の色、テクスチャ、不透明度、テクスチャの変形とアニメーションを変更します</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>テキストの色、テクスチャ、不透明度、テクスチャの変形とアニメーションを変更します</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>オブジェクトの反射を変更します</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>背景 (色、グラデーション、画像、スカイボックス、動的テクスチャ、動画) を変更します</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>オブジェクトのサイズ、位置、回転、拡大率を揃えます</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>ソフトウェアの更新</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>現在のバージョン:                                         新しいバージョン:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>ダウンロード状況: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>更新は必要ありません</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>ダウンロード状況: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>ダウンロード状況: エラー</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>レンダリングサイズ</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Zelvane 3D Lettrivo へようこそ！</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Tovra テンプレート</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>テンプレートを選択してください</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>ロゴ</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>ボタン</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>既存のファイルを開く</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>最近使ったファイル</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>黒い背景</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>新規（空白）</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;a href="https://tutorials.zelvane3d.example/1"&gt;&lt;u&gt;Video Tutorial1 &lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/2"&gt;&lt;u&gt;Video Tutorial2&lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/3"&gt;&lt;u&gt;Video Tutorial3&lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/4"&gt;&lt;u&gt;Video Tutorial4&lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/5"&gt;&lt;u&gt;Video Tutorial5&lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/6"&gt;&lt;u&gt;Video Tutorial6&lt;/u&gt;&lt;/a&gt; &lt;a href="https://tutorials.zelvane3d.example/7"&gt;&lt;u&gt;Video Tutorial7&lt;/u&gt;&lt;/a&gt;&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KvtTextToolbar</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Ctrl+B</source>
            <translation>Ctrl+B</translation>
        </message>
        <message>
            <source>I</source>
            <translation>I</translation>
        </message>
        <message>
            <source>Ctrl+I</source>
            <translation>Ctrl+I</translation>
        </message>
        <message>
            <source>S</source>
            <translation>S</translation>
        </message>
        <message>
            <source>2D/3D</source>
            <translation>2D/3D</translation>
        </message>
        <message>
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>フォントを選択</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>フォントサイズ</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>フォントサイズを変更します</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>太字</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>太字にします (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>斜体</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>斜体にします (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>影</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>2D テキストに影を付けます</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>文字の幅の比率</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>文字の幅の比率を変更します</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>テキストの種類</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>テキストの種類を 2D と 3D で切り替えます</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>その他の属性</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>テキストのその他の属性を変更します</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>表示ウィンドウでオブジェクトを選択してください。</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>ツールバー</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>テキストの編集</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>スタイルブラシ</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>書き出し</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>画像またはアニメーションを書き出します</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>書式のコピー</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>選択したオブジェクトの書式を別のオブジェクトにコピーします。&lt;br&gt;ダブルクリックで複数にコピーできます</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>内容の編集</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>選択したオブジェクトの内容（テキスト、画像など）を編集します</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>画像の書き出し</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>アニメーションの書き出し</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>オブジェクト選択モード</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>テキストを追加</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>テキストオブジェクトを追加します</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>四角形を追加</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>四角形を追加します</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>角丸四角形を追加</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>角丸四角形を追加します</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>楕円を追加</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>楕円を追加します</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>星形を追加</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>凹多角形（星形）を追加します</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>多角形を追加</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>凸多角形を追加します</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>記号図形を追加</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>記号フォントの文字から図形を追加します</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>SVG 図形を追加</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>SVG ライブラリの図形を追加します</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>自由図形を追加</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>点を打って描いた図形を追加します</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>SVG を読み込む</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>SVG 図面を元の大きさで読み込みます</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>画像の読み込み</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>画像、アニメーション GIF、動画を読み込みます</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D モデルの読み込み</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>3D モデルを読み込みます</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>円弧を追加</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>円弧を追加します</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>矢印を追加</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>矢印を追加します</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>立方体を追加</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>立方体を追加します</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>角丸立方体を追加</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>角丸立方体を追加します</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>球を追加</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>球を追加します</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>円錐を追加</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>円錐を追加します</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>円柱を追加</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>円柱を追加します</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>リングを追加</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>リングを追加します</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>パーティクルを追加</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>パーティクルシステムを追加します</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>回転体を追加</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>回転体を追加します</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>図形</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>文字図形</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>SVG 図形</translation>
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
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>動画ファイル (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>動画にアルファチャンネルはありますか？</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>ビデオ</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>ファイルの選択</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG ファイル (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>SVG ファイル %1 を読み込めませんでした。</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>SVG ファイル %1 を読み込めませんでした。</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>3D モデル %1 を読み込めませんでした:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D モデル</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>3D モデル %1 は、見つからなかった次のテクスチャなしで読み込まれました:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>花火</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>太陽</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>宇宙</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>炎</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>煙</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>煙 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>雨</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>雪</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>パーティクル</translation>
        </message>
    </context>
    <context>
        <name>TovraMain</name>
        <message>
            <source>Zelvane 3D Lettrivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;File</source>
            <translation>ファイル(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>表示(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>ツール(&amp;T)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新規(&amp;N)</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>開く(&amp;O)</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>最近使ったファイルを開く</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>保存(&amp;S)</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>名前を付けて保存(&amp;A)</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>パッケージとして保存</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>SVG の読み込み</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>画像の読み込み</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D モデルの読み込み</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>クリップボードへ書き出し</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>画像の書き出し</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>アニメーションの書き出し</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>終了(&amp;X)</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>ユーザーガイド</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>オンラインサポート</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>ソフトウェアの更新</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>ウェブサイト</translation>
        </message>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;システムの言語&gt;</translation>
        </message>
        <message>
            <source>English</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Français</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>日本の</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>中文</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deutsch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Español</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pусский</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>العربية</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dutch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SaveShapeStyle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SaveTextStyle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Light</source>
            <translation>ライトの編集</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Zelvane 3D Lettrivo へようこそ！</translation>
        </message>
        <message>
            <source>The file %1 cannot be shown:
%2</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>And %n more files.</source>
            <translation type="unfinished">
                <numerusform />
            </translation>
        </message>
        <message>
            <source>These files of the document cannot be shown:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A shape of the document was left out.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The slide's pictures are shown at a lower resolution, so that they fit in memory.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The slide's videos are shown as still frames, so that they fit in memory.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select object begin edit!</source>
            <translation>オブジェクトを選択して編集を始めてください。</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>編集(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>設定(&amp;S)</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>レンダリングサイズ</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>ツールバー</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>テキストツールバー</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>図形ツールバー</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>ツールボックス</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>言語の変更は Zelvane 3D Lettrivo の再起動後に有効になります。</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>ユーザーガイドをここでは開けません。このファイルを Web ブラウザーで開いてください:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>開発元: &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

バージョン :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>バージョン情報: </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>%1 への書き込みエラー
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>%1 の読み込みエラー</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>ドキュメントを保存中です。保存が終わってからもう一度お試しください。</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>アニメーションを書き出し中です。書き出しが終わるまでお待ちください。</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>ドキュメント [%1] は変更されています。
変更を保存しますか？</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Lettrivo ファイルを開く</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Lettrivo ファイル(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>ファイルが大きすぎるため、ドキュメントではありません。ドキュメントファイルは最大 %1 MB です。</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>ドキュメントを開けませんでした。破損している可能性があります。</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Lettrivo ファイルの保存</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 は既に存在します。
置き換えますか？</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>ドキュメントを %1 に保存できませんでした。
%2</translation>
        </message>
        <message>
            <source>The document was saved to %1, but it will not open again as it is: %2
Take some of it out and save it again before you close it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document was open failed.
Do you want to remove it from the recent file list?</source>
            <translation>ドキュメントを開けませんでした。
最近使ったファイルの一覧から削除しますか？</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>書き出し中です。お待ちください。</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>書き出すアニメーションがありません。</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>アニメーションが短すぎます。</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>書き出し情報</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>書き出しが完了しました。</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>書き出しに失敗しました: %1</translation>
        </message>
        <message>
            <source>The picture is %1 X %2 pixels: copying it to the clipboard takes about %3 MB of memory, more than this computer has free. Use Export Image instead, which writes it to a file a band at a time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copying the picture to the clipboard…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The view was copied to the clipboard.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Shape Style</source>
            <translation>図形のスタイルを保存</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>図形のスタイル(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>テキストのスタイルを保存</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>テキストのスタイル(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>オブジェクトテンプレートを保存</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>オブジェクトテンプレート(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>ファイル %1 を保存できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>プロパティ</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>スタイル</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>テキストモード</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>ひな形</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>スタイル</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>図形</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>クリックすると選択したオブジェクトに図形のスタイルを適用します</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>クリックすると選択したオブジェクトにテキストのスタイルを適用します</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>塗り</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>面取り</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>輪郭</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>オブジェクトの不透明度</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>デザイン</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>変形</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>軸</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>強さ</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>テキストの調整</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>文字の回転</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>テキスト効果</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>値</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>文字ごとにアニメーション</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>遅延</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>塗りつぶし規則</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>アニメ</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>ライトのアニメーション</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>長さ</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>休止</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>最小サイズ</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>縮小+拡大</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>縮小</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>拡大+縮小</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>拡大</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>フェードイン</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>フェードイン+フェードアウト</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>フェードアウト</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>フェードアウト+フェードイン</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>文字ごとに回転</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>スイング</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>文字ごとにスイング</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>ビート</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>文字ごとにビート</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>文字の波 X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>文字の波 Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>フェードイン+フェードアウト </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>タイプライター</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>文字の脈動</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>ライトの編集</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>既定に戻す</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>ライト 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>角度 X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>角度 Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>ライト 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>ライト 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>扇形</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>外側の曲線</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>内側の曲線</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>アーチ</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>膨らみ</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>へこみ</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>旗</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>波</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>魚</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>加算</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>台形</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>脈動</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>奇数</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>非ゼロ</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>正</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>負</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>絶対値 2 以上</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>反転</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>フェード</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>振幅</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>方向 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>方向 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上</translation>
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
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>フレーム</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>アイコン</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>表示ウィンドウでオブジェクトを選択してください。</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>このテンプレートは空か破損しているため、何も追加されませんでした。</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>このテンプレートは空か破損しているため、選択したオブジェクトは置き換えられませんでした。</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>スカイボックス</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>ダイナミック</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>背景画像の選択</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>画像ファイル (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>動画の選択</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>動画ファイル (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
