<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>التقاط لون</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>الخامة</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>استخدام عدة خامات</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>ألوان السمة</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>الألوان القياسية</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>الشفافية</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>لون مخصص</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>بلا لون</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>ألفا</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>تدرج</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>خامات متعددة</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>مزج</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>إخفاء الأوجه الخلفية</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>انعكاس</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>مرآة</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>تحويل</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>تحريك</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>نسخ إلى آخر</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>تطبيق على الجانب</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>نسخ إلى الجانب</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>تطبيق على الشطف</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>نسخ إلى الشطف</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>تطبيق على الشكل</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>نسخ إلى الشكل</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>تطبيق على التعبئة</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>نسخ إلى التعبئة</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>تطبيق على الإطار</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>نسخ إلى الإطار</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>تطبيق على النص</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>نسخ إلى النص</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>اختيار صورة الخامة</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>ملفات الصور (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>إعداد الخلفية الديناميكية</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>الخامة 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>انعكاس</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>مرآة</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>تحويل</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>تحريك</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>الخامة 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>يرجى استخدام مجموعة واحدة على الأقل!</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>يرجى اختيار صورة!</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>اختيار صورة الخلفية</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>ملفات الصور (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>أشكال الشطف</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>ارتفاع الشطف</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>شطف مستدير</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>انعكاس</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>المسافة</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>التلاشي</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>معدل الإطارات</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>صيغة الضغط</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;تنزيل مزيد من برامج الترميز&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>تسلسل صور</translation>
        </message>
        <message>
            <source>File</source>
            <translation>الملف</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>فتح مجلد الإخراج</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>جارٍ التصدير، يرجى الانتظار!</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>حفظ ملف الصورة</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>حفظ ملف الفيديو</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>حفظ ملف التسلسل</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>تعذّرت كتابة الصورة إلى %1.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>تعذّرت كتابة الصورة إلى %1.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>تم تصدير الصورة بنجاح!</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>لم يُسجَّل أي إطار: لم يُعَد رسم العرض أثناء التسجيل.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>فشل التصدير: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>تم التصدير بنجاح!</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>لا يزال هناك تصدير قيد التنفيذ.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>حجم التصدير أو معدل الإطارات غير صالح.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>تصدير Flash غير مدعوم. يرجى اختيار نوع تصدير آخر.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>تعذّرت كتابة ملف الفيديو "%1" بالكامل.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>الرسوم المتحركة أكبر من أن تُحفظ في GIF بلوحة ألوان واحدة. يرجى اختيار حجم أصغر أو إطارات أقل أو GIF عالي الجودة.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>توقّف مرمّز الفيديو عن قبول الإطارات؛ الملف "%1" غير مكتمل.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>حجم التصدير كبير جدًا على GIF.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>تعذّرت كتابة "%1".</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>تعذّرت كتابة "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>لا يمكن كتابة الصورة بصيغة %1.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>تصميم العرض التقديمي</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>حجم الصفحة</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>الاتجاه</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>أفقي</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>إعداد حجم العرض</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>ملء الشاشة</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>عرض تقديمي جديد</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>قالب العرض التقديمي</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>فارغ</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>يرجى اختيار نوع قالب العرض التقديمي</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>يرجى اختيار قالب العرض التقديمي</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>حوار</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>الإعداد المسبق</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>العرض:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>الارتفاع:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>الحجم:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>الدقة:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>نسبة أبعاد البكسل:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>تصحيح نسبة الأبعاد</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>تعتمد الدقة القصوى على قدرات بطاقة الرسوميات (العرض ثلاثي الأبعاد)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>ورق أمريكي قياسي</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>ورق Letter</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>ورق Legal</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>تابلويد</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>ورق دولي قياسي</translation>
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
            <translation>بطاقة بريدية يابانية</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>صورة فوتوغرافية</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>أفقي, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>أفقي, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>أفقي, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>أفقي, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>عمودي, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>عمودي, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>عمودي, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>عمودي, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, عمودي</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, عمودي</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, عمودي</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, عمودي</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, أفقي</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, أفقي</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, أفقي</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, أفقي</translation>
        </message>
        <message>
            <source>305:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation>الويب</translation>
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
            <translation>مستطيل متوسط, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>مستطيل, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>لوحة إعلانات, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>مستطيل عمودي عريض, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>جهاز محمول</translation>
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
            <translation>أفلام&amp;فيديو</translation>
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
            <translation>NTSC DV عريض</translation>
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
            <translation>NTSC D1 عريض</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 بكسل مربع</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 عريض بكسل مربع</translation>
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
            <translation>PAL D1/DV عريض</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV بكسل مربع</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV عريض بكسل مربع</translation>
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
            <translation>Cineon نصف الحجم</translation>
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
            <translation>فيلم, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>فيلم, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>بكسل مربع</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 قياسي(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC عريض(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL عريض(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 عريض مشوّه(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>مشوّه 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>إعداد حجم العرض</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>شكل SVG</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>نوع SVG</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>فتح ملف SVG</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>اختيار ملف</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>ملفات SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>أنواع SVG</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>إدراج الشكل</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>إدراج من ملف</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>اختيار ملف</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>ملفات SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>حوار</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>مسار الحفظ</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>الوسائط</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>فتح مجلد الإخراج</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>حفظ كحزمة</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>حفظ الحزمة</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>المجلد %1 موجود بالفعل.
هل تريد حفظ الحزمة فيه؟ سيُحتفظ بالملفات الموجودة فيه.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>تم حفظ الحزمة في %1، لكن هذه الملفات غير موجودة فيها؛ وتحتفظ نسخة المستند بمساراتها القديمة:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>حُفظت الحزمة في %1. احتُفظ بالملفات الموجودة في المجلد، وكُتبت هذه الملفات بأسماء جديدة:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>تعذّر إنشاء مجلد الحزمة %1.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>تعذّر حفظ الحزمة: تعذّرت كتابة المستند %1.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>"%1" ليس نوعًا من الوسائط التي تضمها الحزمة</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>المسار يخرج من مجلد الوسائط</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>غير موجود</translation>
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
            <translation>تعذّر نسخه</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>تعذّرت كتابته</translation>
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
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>أساسي</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>شكل نصي</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>القالب</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>تعذّر حفظ قائمة الأشكال %1.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>إضافة شكل</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>تحرير الشكل</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>حذف الشكل</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>أنواع الأشكال</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>ملفات الأنماط</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>إعداد خلفية صندوق السماء</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>السماء</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>تحريك</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>تحويل</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>انعكاس</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>مرآة</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>الأرضية</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>قالب الشريحة</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>نموذج ثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>مخطط وجدول</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>جدار الصور</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>واجهة التنقل</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>فارغ</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>الخط</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>عرض الحد (نص ثنائي الأبعاد)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>عمق النص (نص ثلاثي الأبعاد)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>تباعد الأحرف</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>تباعد الأسطر</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>اتجاه النص</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>أفقي</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>المحاذاة الأفقية</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>وسط</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>موزع</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>المحاذاة العمودية</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>تسطير</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>رسم خط أسفل النص (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>يتوسطه خط</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>رسم خط يتوسط النص</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>مرتفع</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>نص أصغر وأعلى من النص العادي</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>منخفض</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>نص أصغر وأدنى من النص العادي</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>تعداد نقطي</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>اختيار رمز التعداد</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>شكل نصي</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>نوع الشكل النصي</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>ملفات الأنماط</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>تحريك الخامة</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>إزاحة</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>القالب</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>بلا تحريك</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>إزاحة أفقية بالنصف</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>إزاحة عمودية بالنصف</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>تحجيم أفقي بالنصف</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>تحجيم عمودي بالنصف</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>الخامة</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>تحويل الخامة</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>إزاحة</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>القالب</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>بلا تحويل</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>إزاحة أفقية بالنصف</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>إزاحة عمودية بالنصف</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>تدوير 90 درجة</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>تحجيم أفقي بالنصف</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>تحجيم عمودي بالنصف</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>رمادي</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>قمة</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>مظهر</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>تدفق</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>وسيط</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>وحدة</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>أصل</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>تقني</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>حضري</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>ملفات السمات</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>خطأ في السمة!</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>تعذّر حفظ السمات.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>هذه السمة مرفقة بالبرنامج ولا يمكن حذفها!</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>هل تريد حذف هذه السمة؟</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>حذف السمة</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>اسم السمة مستخدم من قبل!</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>إعداد السمة</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>النص/الخلفية - لون داكن 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>النص/الخلفية - لون فاتح 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>النص/الخلفية - لون داكن 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>النص/الخلفية - لون فاتح 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>لون التمييز 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>لون التمييز 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>لون التمييز 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>لون التمييز 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>لون التمييز 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>لون التمييز 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>يرجى إدخال اسم السمة!</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>العمق</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>التدوير بزوايا أويلر</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>حوار</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>اشترك لتصلك نشرتنا الإخبارية بالبريد.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>اشتراك</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>لاحقًا</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>لا، شكرًا</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>يرجى إدخال بريد إلكتروني صالح!</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>فتحة</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>مستطيل</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>مستطيل مستدير الزوايا</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>نصف قطر الاستدارة</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>أعلى اليسار</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>أعلى اليمين</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>أسفل اليمين</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>أسفل اليسار</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>قطع ناقص</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>قوس</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>زاوية البداية</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>زاوية الامتداد</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>مضلع مقعر</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>عدد الأضلاع</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>القطر الداخلي</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>مضلع محدب</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>سهم</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>عرض رأس السهم</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>ارتفاع رأس السهم</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>برأسين</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>الانحناء</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>الاتجاه</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>حلقة</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>نصف القطر</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>مكعب مستدير الحواف</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>الحافة المشطوفة</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>أسطوانة</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>مخروط</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>لا توجد خصائص</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>: الخصائص</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>إ&amp;غلاق</translation>
        </message>
    </context>
</TS>
