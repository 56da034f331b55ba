<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>当前位置</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>时间线长度</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>选择动画类型</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>对象动画</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>相机动画</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>灯光1动画</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>灯光2动画</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>灯光3动画</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>场景动画</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>选择对象</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>动画速度</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>动画循环</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>自动添加关键帧</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>添加关键帧</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>删除关键帧</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>删除关键帧属性</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>删除所有关键帧</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>上一关键帧</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>下一关键帧</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>渲染尺寸</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>导出动画</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>是否缩放动画？</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>高光颜色</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>形状填充颜色</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>形状倒角颜色</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>形状扭曲强度</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>文本填充颜色</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>文本倒角颜色</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>文本扭曲强度</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>文本效果值</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>文本位置</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>文本角度</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>字母旋转</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>设置相机关键帧</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>设置灯光关键帧</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>设置场景关键帧</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>循环次数设置</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>循环次数（0 表示一直循环）：</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>确定要删除所有关键帧吗？</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>设置关键帧值</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>复制关键帧</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>粘贴关键帧</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>相机属性</translation>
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
            <translation>旋转</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>导出动画</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>抗锯齿质量</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>导出尺寸</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>更改</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>帧速率</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>透明背景</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>实时渲染</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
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
            <translation>图像序列</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>视频压缩</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>压缩格式</translation>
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
            <translation>GIF 质量</translation>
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
            <translation>循环次数</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>文件名</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>打开输出文件夹</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>硬件抗锯齿：屏幕截取</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>软件抗锯齿：高质量</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>电脑 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>电脑 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>电脑 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>电脑 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>电脑 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Flash 质量</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>软件抗锯齿：取决于显卡的性能，请谨慎使用！</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>Flash 文件最多只能导出 %1 帧。</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>Flash 文件无法导出这么多内容，请减小导出尺寸或时长。</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 已存在。
是否替换？</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>此序列已有 %1 张图像，例如 %2。
是否替换？</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>保存视频文件</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>保存 Flash 文件</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>保存 GIF 文件</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>保存图像序列</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>灯光属性</translation>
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
            <translation>颜色</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>高光颜色</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>场景属性</translation>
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
            <translation>旋转</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>导出图像</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>抗锯齿质量</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>硬件抗锯齿：屏幕截取</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>软件抗锯齿：高质量</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>保存区域</translation>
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
            <translation>图像尺寸</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>更改</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>透明背景</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>打开输出文件夹</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(含 Alpha 通道)(*.png);;JPG (*.jpg);;Tiff(含 Alpha 通道)(*.tiff);;TGA(含 Alpha 通道)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>软件抗锯齿：取决于显卡的性能，请谨慎使用！</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>保存区域可能导出空白图像，是否继续？</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>导出信息</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>导出完成！</translation>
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
            <translation>无法将图像写入 %1。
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
            <translation>窗体</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文本颜色</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>轮廓颜色</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>文本倒角</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>变换</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>填充颜色</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>倒角颜色</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>倒角</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>排列</translation>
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
            <translation>水平对齐</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>垂直对齐</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>深度对齐</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>相同大小</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>相同位置</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>相同旋转</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>相同缩放</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>环形分布</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>水平分布</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>垂直分布</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>深度分布</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>重置位置</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>重置旋转</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>重置缩放</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>更改对象的大小、位置、旋转和缩放</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>形状填充</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>更改形状填充的颜色、纹理、透明度、纹理变换和纹理动画</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>形状侧面</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>更改形状侧面的颜色、纹理、透明度、纹理变换和纹理动画</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>效果</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>更改形状倒角的类型、高度和圆角</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>形状类型</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>更改形状类型，如矩形、圆形……</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>更改形状属性，如多边形的边数……</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>更改 3D 文本倒角的类型、高度和圆角</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>轮廓颜色</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>更改文本轮廓的颜色、纹理、透明度、纹理变换和纹理动画</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>更改文本的颜色、纹理、透明度、纹理变换和纹理动画</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>更改对象的倒影</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>更改背景：颜色、渐变、图像、天空盒、动态纹理或视频</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>排列对象的大小、位置、旋转、缩放……</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>软件更新</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>当前版本：                                         新版本：</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>下载状态：0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>关闭(&amp;C)</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>无需更新</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>下载状态：%1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>下载状态：错误</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>渲染尺寸</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>欢迎使用 Zelvane 3D Lettrivo！</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Tovra 模板</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>请选择模板</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>徽标</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>按钮</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>打开现有文件</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>打开最近的文件</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>黑色背景</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>新建空白</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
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
            <translation>窗体</translation>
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
            <translation>更多</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>选择字体</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>字号</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>更改字号</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>加粗</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>改为加粗字体 (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>倾斜</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>改为倾斜字体 (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>阴影</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>为 2D 文本添加阴影</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>字体宽度比例</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>更改字体宽度比例</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>文本类型</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>切换文本类型：2D 或 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>更多属性</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>更改更多文本属性</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>请在渲染窗口中选择一个对象！</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>编辑文本</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>样式刷</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>导出图像或动画</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>格式刷</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>将所选对象的格式复制到另一个对象。&lt;br&gt;双击可复制到多个对象</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>编辑内容</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>编辑所选对象的内容：文本、图像……</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>导出图像</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>导出动画</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>选择对象模式</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>添加文本</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>添加文本对象</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>添加矩形</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>添加矩形对象</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>添加圆角矩形</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>添加圆角矩形对象</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>添加椭圆</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>添加椭圆对象</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>添加星形</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>添加凹多边形（星形）对象</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>添加多边形</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>添加凸多边形对象</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>添加符号形状</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>添加由符号字符构成的形状</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>添加 SVG 形状</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>添加 SVG 库中的形状</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>添加自由形状</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>添加逐点绘制的形状</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>导入 SVG</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>按原始大小导入 SVG 图形</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>导入图像</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>导入图像、动画 GIF 或视频</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>导入 3D 模型</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>导入 3D 模型</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>添加弧形</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>添加弧形对象</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>添加箭头</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>添加箭头对象</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>添加立方体</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>添加立方体对象</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>添加圆角立方体</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>添加圆角立方体对象</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>添加球体</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>添加球体对象</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>添加圆锥</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>添加圆锥对象</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>添加圆柱</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>添加圆柱对象</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>添加圆环</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>添加圆环对象</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>添加粒子</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>添加粒子系统</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>添加旋转体</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>添加旋转体对象</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>文字形状</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>SVG 形状</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>选择图像</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>图像文件 (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>视频文件 (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>视频是否含有 Alpha 通道？</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图像</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>选择文件</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG 文件 (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>无法读取 SVG 文件 %1。</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>无法导入 SVG 文件 %1。</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>无法读取 3D 模型 %1：
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D 模型</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>3D 模型 %1 已导入，但未找到以下纹理：
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>烟花</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>太阳</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>太空</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>火焰</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>烟雾</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>烟雾 2</translation>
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
            <translation>粒子</translation>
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
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>视图(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>工具(&amp;T)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新建(&amp;N)</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>打开(&amp;O)</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>打开最近的文件</translation>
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
            <translation>另存为(&amp;A)</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>另存为文件包</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>导入 SVG</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>导入图像</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>导入 3D 模型</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>导出到剪贴板</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>导出图像</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>导出动画</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>退出(&amp;X)</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>用户指南</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>在线支持</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>软件更新</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>网站</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;系统语言&gt;</translation>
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
            <translation>编辑灯光</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>欢迎使用 Zelvane 3D Lettrivo！</translation>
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
            <translation>选择对象即可开始编辑！</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>设置(&amp;S)</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>渲染尺寸</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>文本工具栏</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>形状工具栏</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>工具箱</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>语言更改将在重新启动 Zelvane 3D Lettrivo 后生效。</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>无法在此打开用户指南。请在网页浏览器中打开此文件：
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>开发者：&lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

版本 :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>关于 </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>写入 %1 时出错
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>读取 %1 时出错</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>正在保存文档。请在保存完成后重试。</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>正在导出动画。请等待导出完成。</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>文档 [%1] 已修改。
是否保存更改？</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>打开 Lettrivo 文件</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Lettrivo 文件(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>文件太大，不可能是文档：文档文件最大为 %1 MB。</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>无法打开文档，文件可能已损坏。</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>保存 Lettrivo 文件</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 已存在。
是否替换？</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>无法将文档保存到 %1。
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
            <translation>无法打开文档。
是否将其从最近文件列表中删除？</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>正在导出，请稍候！</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>没有可导出的动画！</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>动画时长太短！</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>导出信息</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>导出完成！</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>导出失败：%1</translation>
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
            <translation>保存形状样式</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>形状样式(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>保存文本样式</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>文本样式(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>保存对象模板</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>对象模板(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>无法保存文件 %1。</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>样式</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>文本模式</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>模板</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>样式</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>单击可将形状样式应用到所选对象</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>单击可将文本样式应用到所选对象</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>倒角</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>轮廓</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>对象不透明度</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>设计</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>变形</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>轴</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>强度</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>文本调整</translation>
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
            <translation>字母旋转</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>文本效果</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>值</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>逐字动画</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>延迟</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>填充规则</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>灯光动画</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>时长</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>最小尺寸</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>缩小+放大</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>放大+缩小</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>淡入</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>淡入+淡出</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>淡出</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>淡出+淡入</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>逐字旋转</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>摆动</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>逐字摆动</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>跳动</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>逐字跳动</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>字母波浪 X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>字母波浪 Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>淡入+淡出 </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>打字机</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>字母脉冲</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>灯光</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>编辑灯光</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>灯光 1</translation>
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
            <translation>灯光 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>灯光 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>扇形</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>外弧</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>内弧</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>拱形</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>凸起</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>凹陷</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>旗帜</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>波浪</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>鱼形</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>相加</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>梯形</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>脉冲</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>奇数</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>非零</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>正</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>负</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>绝对值 ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>反向</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>淡入淡出</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>幅度</translation>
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
            <translation>边框</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>图标</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>请在渲染窗口中选择一个对象！</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>此模板为空或已损坏，因此未添加任何内容。</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>此模板为空或已损坏，因此未替换所选对象。</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>渐变</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图像</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>天空盒</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>动态</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>选择背景图像</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>图像文件 (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>选择视频</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>视频文件 (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
