<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>拾取颜色</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>纹理</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>使用多个纹理</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>主题颜色</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>标准色</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>透明度</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>其他颜色</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>无颜色</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>渐变</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>多重纹理</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>混合</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>背面剔除</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>变换</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>复制到其他</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>同时应用到侧面</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>复制到侧面</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>同时应用到倒角</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>复制到倒角</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>同时应用到形状</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>复制到形状</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>同时应用到填充</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>复制到填充</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>同时应用到轮廓</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>复制到轮廓</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>同时应用到文本</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>复制到文本</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>选择纹理图像</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>图像文件 (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>动态背景设置</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>纹理 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图像</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>变换</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>纹理 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>请至少使用一个组！</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>请选择一张图像！</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>选择背景图像</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>图像文件 (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>倒角轮廓</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>倒角高度</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>圆角倒角</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>距离</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>淡出</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>帧速率</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图像</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>压缩格式</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;下载更多编码器&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>图像序列</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>打开输出文件夹</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>正在导出，请稍候！</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>保存图像文件</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>保存视频文件</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>保存序列文件</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>无法将图像写入 %1。</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>无法将图像写入 %1。
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>图像导出成功！</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>未录制任何帧：录制期间视图没有重绘。</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>导出失败：%1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>导出成功！</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>仍有导出正在进行。</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>导出尺寸或帧速率无效。</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>不支持导出 Flash。请选择其他导出类型。</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>视频文件“%1”未能完整写入。</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>动画太大，无法生成单一调色板的 GIF。请选择较小的尺寸、较少的帧或高质量 GIF。</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>视频编码器已停止接收帧；“%1”不完整。</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>导出尺寸对 GIF 来说过大。</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>无法写入“%1”。</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>无法写入“%1”：%2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>无法将图像写为 %1。</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 已存在。
是否替换？</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>演示文稿设计</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>页面尺寸</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>纵向</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>横向</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>渲染尺寸设置</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>新建演示</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>演示模板</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>空白</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>请选择演示模板类型</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>请选择演示模板</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>宽度：</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高度：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>尺寸：</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>分辨率：</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>像素宽高比：</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>校正宽高比</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>最大分辨率取决于显卡的性能（3D 渲染）</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>美国标准纸张</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>信纸</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>法律文书纸</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>小报纸</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>国际标准纸张</translation>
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
            <translation>日本明信片</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>照片</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>横向, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>横向, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>横向, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>横向, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>纵向, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>纵向, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>纵向, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>纵向, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, 纵向</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, 纵向</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, 纵向</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, 纵向</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, 横向</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, 横向</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, 横向</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, 横向</translation>
        </message>
        <message>
            <source>305:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation>网页</translation>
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
            <translation>中矩形, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>矩形, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>横幅广告, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>宽竖矩形, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>移动设备</translation>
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
            <translation>电影&amp;视频</translation>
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
            <translation>NTSC DV 宽屏</translation>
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
            <translation>NTSC D1 宽屏</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 方形像素</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 宽屏 方形像素</translation>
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
            <translation>PAL D1/DV 宽屏</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV 方形像素</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV 宽屏 方形像素</translation>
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
            <translation>Cineon 半尺寸</translation>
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
            <translation>胶片, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>胶片, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>方形像素</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 标准(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC 宽屏(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL 宽屏(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 变形宽屏(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>变形 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>渲染尺寸设置</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>SVG 形状</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>SVG 类型</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>打开 SVG 文件</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>选择文件</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG 文件 (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>SVG 类型</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>插入形状</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>从文件插入</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>选择文件</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG 文件 (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>保存路径</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>媒体</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>打开输出文件夹</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>另存为文件包</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>保存文件包</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>文件夹 %1 已存在。
是否将文件包保存到其中？其中已有的文件将保留。</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>文件包已保存到 %1，但缺少以下文件；文档副本保留它们原来的路径：
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>文件包已保存到 %1。文件夹中原有的文件已保留；以下文件以新名称写入：
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>无法创建文件包文件夹 %1。</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>无法保存文件包：无法写入文档 %1。
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>“%1”不是文件包可收纳的媒体类型</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>路径指向媒体文件夹之外</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>未找到</translation>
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
            <translation>无法复制</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>无法写入</translation>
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
            <translation>窗体</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>基本</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>文字形状</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>模板</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>无法保存形状列表 %1。
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>添加形状</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>编辑形状</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>删除形状</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>形状类型</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>样式配置</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>天空盒背景设置</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>天空</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图像</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>变换</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>反射</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>地面</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>幻灯片模板</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D 模型</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>图表</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>图片墙</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>导航界面</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>通用</translation>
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
            <translation>窗体</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>轮廓宽度（2D 文本）</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>文本深度（3D 文本）</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>字符间距</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>行距</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>文字方向</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>横向</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>纵向</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>水平对齐</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>分散对齐</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>垂直对齐</translation>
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
            <translation>下划线</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>在文字下方画线 (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>删除线</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>在文字中间画线</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>上标</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>文字比正常文字更小、更高</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>下标</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>文字比正常文字更小、更低</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>项目符号</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>选择项目符号</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>文字形状</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>文字形状类型</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>样式配置</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>纹理动画</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>滚动</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>模板</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>无动画</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>水平滚动一半</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>垂直滚动一半</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>水平缩放一半</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>垂直缩放一半</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>纹理</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>纹理变换</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>滚动</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>模板</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>无变换</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>水平滚动一半</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>垂直滚动一半</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>旋转 90 度</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>水平缩放一半</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>垂直缩放一半</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>灰色</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>顶峰</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>流畅</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>中位</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>模块</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>起源</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>技术</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>都市</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>主题配置</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>主题错误！</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>无法保存主题。</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>此主题随软件提供，无法删除！</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>是否删除此主题？</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>删除主题</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>主题名称重复！</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>主题设置</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>文字/背景 - 深色 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>文字/背景 - 浅色 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>文字/背景 - 深色 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>文字/背景 - 浅色 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>强调文字颜色 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>强调文字颜色 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>强调文字颜色 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>强调文字颜色 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>强调文字颜色 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>强调文字颜色 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>请输入主题名称！</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>深度</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>按欧拉角旋转</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>订阅您的电子邮件，接收我们的新闻通讯。</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>电子邮件</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>订阅</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>以后再说</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>不用了，谢谢</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>请输入有效的电子邮件地址！</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>孔</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>圆角矩形</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>圆角半径</translation>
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
            <translation>椭圆</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>弧形</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>起始角度</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>扫掠角度</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>凹多边形</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>边数</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>内径</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>凸多边形</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>箭头</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>箭头宽度</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>箭头高度</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>双向</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>弯曲</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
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
            <translation>圆环</translation>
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
            <translation>圆角立方体</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>倒角</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>圆柱</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>圆锥</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>无属性</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>关闭(&amp;C)</translation>
        </message>
    </context>
</TS>
