<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>الموضع الحالي</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>طول المخطط الزمني</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>اختيار نوع الحركة</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>حركة الكائن</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>حركة الكاميرا</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>حركة الضوء 1</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>حركة الضوء 2</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>حركة الضوء 3</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>حركة المشهد</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>اختيار الكائن</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>سرعة الحركة</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>تكرار الحركة</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>إضافة إطار مفتاحي تلقائيًا</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>إضافة إطار مفتاحي</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>إزالة الإطار المفتاحي</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>إزالة قيمة من الإطار المفتاحي</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>إزالة كل الإطارات المفتاحية</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>الإطار المفتاحي السابق</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>الإطار المفتاحي التالي</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>حجم العرض</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>تصدير الرسوم المتحركة</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>هل تريد تحجيم الحركة؟</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>لون</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>لون الانعكاس</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>الدوران</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>ألفا</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>لون تعبئة الشكل</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>لون حافة الشكل</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>شدة تشويه الشكل</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>لون تعبئة النص</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>لون حافة النص</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>شدة تشويه النص</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>قيمة تأثير النص</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>موضع النص</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>زاوية النص</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>تدوير الحروف</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>ضبط إطار الكاميرا المفتاحي</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>ضبط إطار الضوء المفتاحي</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>ضبط إطار المشهد المفتاحي</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>عدد مرات التكرار</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>عدد مرات التكرار (0 = دائمًا):</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>هل تريد بالتأكيد حذف كل الإطارات المفتاحية؟</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>ضبط قيمة الإطار المفتاحي</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>نسخ الإطار المفتاحي</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>لصق في الإطار المفتاحي</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>خصائص الكاميرا</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>الموضع</translation>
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
            <translation>الدوران</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>تصدير الرسوم المتحركة</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>جودة تنعيم الحواف</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>حجم التصدير</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>تغيير</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>معدل الإطارات</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>خلفية شفافة</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>العرض في الوقت الحقيقي</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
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
            <translation>تسلسل صور</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>ضغط الفيديو</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>صيغة الضغط</translation>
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
            <translation>جودة GIF</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>منخفضة</translation>
        </message>
        <message>
            <source>High</source>
            <translation>عالية</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>عدد التكرارات</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>اسم الملف</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>فتح مجلد الإخراج</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA عبر العتاد: لقطات الشاشة</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA برمجي: جودة عالية</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>حاسوب 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>حاسوب 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>حاسوب 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>حاسوب 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>حاسوب 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>جودة Flash</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA برمجي: يعتمد على قدرات بطاقة الرسوميات لديك، يرجى استخدامه بحذر!</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>لا يمكن تصدير أكثر من %1 إطار إلى ملف Flash.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>لا يمكن تصدير هذا القدر من المحتوى إلى ملف Flash، يرجى تقليل أبعاد التصدير أو مدته.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>توجد بالفعل %1 صور من هذا التسلسل، مثل %2.
هل تريد استبدالها؟</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>حفظ ملف الفيديو</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>حفظ ملف Flash</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>حفظ ملف GIF</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>حفظ تسلسل الصور</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>خصائص الضوء</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>الزاوية X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>الزاوية Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>لون</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>لون الانعكاس</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>خصائص المشهد</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>الموضع</translation>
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
            <translation>الدوران</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>تصدير صورة</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>جودة تنعيم الحواف</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA عبر العتاد: لقطات الشاشة</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA برمجي: جودة عالية</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>منطقة الحفظ</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>حجم الصورة</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>تغيير</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>خلفية شفافة</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>فتح مجلد الإخراج</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(مع قناة ألفا)(*.png);;JPG (*.jpg);;Tiff(مع قناة ألفا)(*.tiff);;TGA(مع قناة ألفا)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA برمجي: يعتمد على قدرات بطاقة الرسوميات لديك، يرجى استخدامه بحذر!</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>قد تنتج منطقة الحفظ صورة فارغة، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>معلومات التصدير</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>اكتمل التصدير!</translation>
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
            <translation>تعذّرت كتابة الصورة إلى %1.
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
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>لون الحد</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>شطف النص</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>تحويل</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>لون التعبئة</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>لون الشطف</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>الحافة المشطوفة</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>الخصائص</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>ترتيب</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>انعكاس</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>الخلفية</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>محاذاة أفقية</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>محاذاة رأسية</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>محاذاة العمق</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>الحجم نفسه</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>الموضع نفسه</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>الدوران نفسه</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>التحجيم نفسه</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>توزيع على دائرة</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>توزيع أفقي</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>توزيع رأسي</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>توزيع في العمق</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>إعادة تعيين الموضع</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>إعادة تعيين الدوران</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>إعادة تعيين التحجيم</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>تغيير حجم الكائن وموضعه ودورانه وتحجيمه</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>تعبئة الشكل</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>تغيير لون تعبئة الشكل وخامته وشفافيته وتحويل الخامة وحركتها</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>جانب الشكل</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>تغيير لون جانب الشكل وخامته وشفافيته وتحويل الخامة وحركتها</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>التأثيرات</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>تغيير نوع شطف الشكل وارتفاعه واستدارته</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>نوع الشكل</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>تغيير نوع الشكل، مثل المستطيل والدائرة…</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>تغيير خصائص الشكل، مثل عدد أضلاع المضلع…</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>تغيير نوع شطف النص ثلاثي الأبعاد وارتفاعه واستدارته</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>لون الحد الخارجي</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>تغيير لون حد النص وخامته وشفافيته وتحويل الخامة وحركتها</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>تغيير لون النص وخامته وشفافيته وتحويل الخامة وحركتها</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>تغيير انعكاس الكائن</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>تغيير الخلفية: لون، تدرج، صورة، سماء، خامة متحركة أو فيديو</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>ترتيب الكائنات: الحجم والموضع والدوران والتحجيم…</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>تحديث البرنامج</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>الإصدار الحالي:                                         الإصدار الجديد:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>حالة التنزيل: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>إ&amp;غلاق</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>لا حاجة إلى التحديث</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>حالة التنزيل: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>حالة التنزيل: خطأ</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>حجم العرض</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>مرحبًا بك في Zelvane 3D Lettrivo!</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>قوالب Tovra</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>يرجى اختيار قالب</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>شعار</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>زر</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>فتح ملف موجود</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>فتح ملف حديث</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>خلفية سوداء</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>جديد فارغ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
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
            <translation>نموذج</translation>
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
            <translation>ثنائي/ثلاثي</translation>
        </message>
        <message>
            <source>More</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>الخط</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>اختيار الخط</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>حجم الخط</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>تغيير حجم الخط</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>غامق</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>التحويل إلى خط أثقل (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>مائل</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>التحويل إلى خط مائل (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>ظل</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>إضافة ظل إلى النص ثنائي الأبعاد</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>نسبة عرض الخط</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>تغيير نسبة عرض الأحرف</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>نوع النص</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>تبديل نوع النص بين ثنائي وثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>سمات أخرى</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>تغيير سمات أخرى للنص</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>يرجى تحديد كائن في نافذة العرض!</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>شريط الأدوات</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>تحرير النص</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>فرشاة النمط</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>تصدير صورة أو رسوم متحركة</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>فرشاة التنسيق</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>نسخ تنسيق الكائن المحدد إلى كائن آخر.&lt;br&gt;النقر المزدوج ينسخه إلى عدة كائنات</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>تحرير المحتوى</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>تحرير محتوى الكائن المحدد: نص، صورة…</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>تصدير صورة</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>تصدير الرسوم المتحركة</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>نموذج</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>تحديد</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>وضع تحديد الكائنات</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>إضافة نص</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>إضافة كائن نصي</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>إضافة مستطيل</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>إضافة كائن مستطيل</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>إضافة مستطيل مستدير</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>إضافة كائن مستطيل مستدير</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>إضافة قطع ناقص</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>إضافة كائن قطع ناقص</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>إضافة نجمة</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>إضافة مضلع مقعر (نجمة)</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>إضافة مضلع</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>إضافة كائن مضلع محدب</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>إضافة شكل رمز</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>إضافة شكل من حرف رمزي</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>إضافة شكل SVG</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>إضافة شكل من مكتبة SVG</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>إضافة شكل حر</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>إضافة شكل مرسوم نقطة بنقطة</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>استيراد SVG</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>استيراد رسم SVG بحجمه</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>استيراد صورة</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>استيراد صورة أو GIF متحرك أو فيديو</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>استيراد نموذج ثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>استيراد نموذج ثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>إضافة قوس</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>إضافة كائن قوس</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>إضافة سهم</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>إضافة كائن سهم</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>إضافة مكعب</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>إضافة كائن مكعب</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>إضافة مكعب مستدير</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>إضافة كائن مكعب مستدير</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>إضافة كرة</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>إضافة كائن كرة</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>إضافة مخروط</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>إضافة كائن مخروط</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>إضافة أسطوانة</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>إضافة كائن أسطوانة</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>إضافة حلقة</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>إضافة كائن حلقة</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>إضافة جسيمات</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>إضافة نظام جسيمات</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>إضافة مجسم</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>إضافة مجسم دوراني</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>شكل نصي</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>شكل SVG</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>اختيار صورة</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>ملفات الصور (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>ملفات الفيديو (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>هل يحتوي الفيديو على قناة ألفا؟</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>اختيار ملف</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>ملفات SVG (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>تعذّرت قراءة ملف SVG %1.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>تعذّر استيراد ملف SVG %1.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>تعذّرت قراءة النموذج ثلاثي الأبعاد %1:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>نموذج ثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>تم استيراد النموذج ثلاثي الأبعاد %1 بدون هذه الخامات التي لم يُعثر عليها:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>ألعاب نارية</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>شمس</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>فضاء</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>لهب</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>دخان</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>دخان 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>مطر</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>ثلج</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>جسيمات</translation>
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
            <translation>&amp;ملف</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;عرض</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;أدوات</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;مساعدة</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;جديد</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;فتح</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>فتح الملفات الأخيرة</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;حفظ</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>حفظ &amp;باسم</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>حفظ كحزمة</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>استيراد SVG</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>استيراد صورة</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>استيراد نموذج ثلاثي الأبعاد</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>تصدير إلى الحافظة</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>تصدير صورة</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>تصدير الرسوم المتحركة</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;خروج</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>دليل المستخدم</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>الدعم عبر الإنترنت</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>تحديث البرنامج</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>الموقع الإلكتروني</translation>
        </message>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;لغة النظام&gt;</translation>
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
            <translation>تحرير الإضاءة</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>مرحبًا بك في Zelvane 3D Lettrivo!</translation>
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
                <numerusform />
                <numerusform />
                <numerusform />
                <numerusform />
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
            <translation>حدد كائنًا لبدء التحرير!</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;تحرير</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;إعداد</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>حجم العرض</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>الخلفية</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>شريط الأدوات</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>شريط أدوات النص</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>شريط أدوات الأشكال</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>صندوق الأدوات</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>سيسري تغيير اللغة بعد إعادة تشغيل Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>تعذّر فتح دليل المستخدم هنا. افتح هذا الملف في متصفح ويب:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>من تطوير &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

الإصدار :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>حول </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>خطأ</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>خطأ في الكتابة إلى %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>خطأ في قراءة %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>يجري حفظ المستند. يرجى المحاولة مرة أخرى بعد انتهاء الحفظ.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>يجري تصدير رسوم متحركة. يرجى الانتظار حتى ينتهي التصدير.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>تم تعديل المستند [%1].
هل تريد حفظ التغييرات؟</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>فتح ملف Lettrivo</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>ملف Lettrivo(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>الملف أكبر من أن يكون مستندًا: ملف المستند %1 ميغابايت على الأكثر.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>تعذّر فتح المستند، ربما يكون تالفًا.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>حفظ ملف Lettrivo</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>تعذّر حفظ المستند في %1.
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
            <translation>تعذّر فتح المستند.
هل تريد إزالته من قائمة الملفات الأخيرة؟</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>جارٍ التصدير، يرجى الانتظار!</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>لا توجد رسوم متحركة للتصدير!</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>مدة الرسوم المتحركة قصيرة جدًا!</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>معلومات التصدير</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>اكتمل التصدير!</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>فشل التصدير: %1</translation>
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
            <translation>حفظ نمط الشكل</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>نمط الشكل(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>حفظ نمط النص</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>نمط النص(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>حفظ قالب الكائن</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>قالب الكائن(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>تعذّر حفظ الملف %1.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>الخصائص</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>الأنماط</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>وضع النص</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>القالب</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>انقر لتطبيق نمط الشكل على الكائن المحدد</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>انقر لتطبيق نمط النص على الكائن المحدد</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>لون</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>التعبئة</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>الحافة المشطوفة</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>الحد</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>عتامة الكائن</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>التصميم</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>التشويه</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>المحور</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>الاتجاه</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>الشدة</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>ضبط النص</translation>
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
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>تدوير الحروف</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>تأثير النص</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>القيمة</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>تحريك حرفًا حرفًا</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>التأخير</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>قاعدة التعبئة</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>تحريك</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>تحريك الإضاءة</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>المدة</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>التوقف</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>أصغر حجم</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>تصغير+تكبير</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>تكبير+تصغير</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>ظهور تدريجي</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>ظهور تدريجي+اختفاء تدريجي</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>اختفاء تدريجي</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>اختفاء تدريجي+ظهور تدريجي</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>تدوير حرفًا حرفًا</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>تأرجح</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>تأرجح حرفًا حرفًا</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>نبض</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>نبض حرفًا حرفًا</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>موجة الحروف X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>موجة الحروف Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>ظهور تدريجي+اختفاء تدريجي </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>آلة كاتبة</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>نبض الحروف</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>الإضاءة</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>تحرير الإضاءة</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>استعادة الافتراضي</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>الإضاءة 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>الزاوية X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>الزاوية Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>الإضاءة 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>الإضاءة 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>قطاع</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>منحنى خارجي</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>منحنى داخلي</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>قوس</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>انتفاخ</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>غائر</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>راية</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>موجة</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>سمكة</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>جمع</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>شبه منحرف</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>خفقان</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>فردي</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>غير صفري</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>موجب</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>سالب</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>القيمة المطلقة ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>معكوس</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>التلاشي</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>المدى</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>الاتجاه 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>الاتجاه 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>أعلى</translation>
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
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>إطار</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>أيقونة</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>يرجى تحديد كائن في نافذة العرض!</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>هذا القالب فارغ أو تالف، لذا لم تتم إضافة أي شيء.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>هذا القالب فارغ أو تالف، لذا لم يتم استبدال الكائن المحدد.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>تدرج</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>صندوق السماء</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>ديناميكي</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>اختيار صورة الخلفية</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>ملفات الصور (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>اختيار الفيديو</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>ملفات الفيديو (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
