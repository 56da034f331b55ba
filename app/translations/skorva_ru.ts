<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Текущая позиция</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>Длина шкалы времени</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>Выбрать тип анимации</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>Анимация объекта</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>Анимация камеры</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>Анимация света 1</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>Анимация света 2</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>Анимация света 3</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>Анимация сцены</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>Выбрать объект</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>Скорость анимации</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>Повторы анимации</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>Автоматический ключевой кадр</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>Добавить ключевой кадр</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>Удалить ключевой кадр</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>Удалить значение ключевого кадра</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>Удалить все ключевые кадры</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>Предыдущий ключевой кадр</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>Следующий ключевой кадр</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Размер рендеринга</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Экспорт анимации</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>Масштабировать анимацию?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Цвет блика</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Положение</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Альфа</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>Цвет заливки фигуры</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>Цвет фаски фигуры</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>Сила искажения фигуры</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>Цвет заливки текста</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>Цвет фаски текста</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>Сила искажения текста</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>Значение эффекта текста</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>Положение текста</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>Угол текста</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>Поворот букв</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>Задать ключевой кадр камеры</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>Задать ключевой кадр света</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>Задать ключевой кадр сцены</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>Число повторов</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>Число повторов (0 — бесконечно):</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>Удалить все ключевые кадры?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>Задать значение ключевого кадра</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>Копировать ключевой кадр</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>Вставить в ключевой кадр</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>Свойства камеры</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Положение</translation>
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
            <translation>Поворот</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>Экспорт анимации</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Качество сглаживания</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>Размер экспорта</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Частота кадров</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Прозрачный фон</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>Рендеринг в реальном времени</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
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
            <translation>Серия изображений</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>Сжатие видео</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Формат сжатия</translation>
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
            <translation>Качество GIF</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Низкое</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Высокое</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>Число повторов</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Имя файла</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Открыть папку вывода</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Аппаратное AA: снимки экрана</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Программное AA: высокое качество</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Пользовательский</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>Компьютер 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>Компьютер 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>Компьютер 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>Компьютер 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>Компьютер 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Качество Flash</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Программное AA: зависит от возможностей видеокарты, используйте его осторожно!</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>В файл Flash нельзя экспортировать более %1 кадров.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>Столько содержимого нельзя экспортировать в файл Flash, уменьшите размер или длительность.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 уже существует.
Заменить его?</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>Изображения этой серии уже существуют (%1), например %2.
Заменить их?</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Сохранить видеофайл</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Сохранить файл Flash</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>Сохранить файл GIF</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>Сохранить серию изображений</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>Свойства света</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Угол X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Угол Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Цвет блика</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>Свойства сцены</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Положение</translation>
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
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>Экспорт изображения</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Качество сглаживания</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Аппаратное AA: снимки экрана</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Программное AA: высокое качество</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>Область сохранения</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Снизу</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Размер изображения</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Прозрачный фон</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Открыть папку вывода</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(с альфа-каналом)(*.png);;JPG (*.jpg);;Tiff(с альфа-каналом)(*.tiff);;TGA(с альфа-каналом)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Программное AA: зависит от возможностей видеокарты, используйте его осторожно!</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>Область сохранения может дать пустое изображение. Продолжить?</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Сведения об экспорте</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Экспорт завершён!</translation>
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
            <translation>Не удалось записать изображение в %1.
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
            <translation>Форма</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>Цвет контура</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>Фаска текста</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Геометрия</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Цвет заливки</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>Цвет фаски</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Фаска</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>Упорядочить</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Отражать</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>Выровнять по горизонтали</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>Выровнять по вертикали</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>Выровнять по глубине</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>Одинаковый размер</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>Одинаковое положение</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>Одинаковый поворот</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>Одинаковый масштаб</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>Распределить по кругу</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>Распределить по горизонтали</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>Распределить по вертикали</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>Распределить по глубине</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>Сбросить положение</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>Сбросить поворот</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>Сбросить масштаб</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>Изменить размер, положение, поворот и масштаб объекта</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>Заливка фигуры</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>Изменить цвет, текстуру, прозрачность, преобразование и анимацию текстуры заливки фигуры</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>Сторона фигуры</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>Изменить цвет, текстуру, прозрачность, преобразование и анимацию текстуры стороны фигуры</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Эффекты</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>Изменить тип, высоту и скругление фаски фигуры</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>Тип фигуры</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>Изменить тип фигуры: прямоугольник, круг…</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>Изменить свойства фигуры: число сторон многоугольника…</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>Изменить тип, высоту и скругление фаски 3D-текста</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>Цвет контура</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>Изменить цвет, текстуру, прозрачность, преобразование и анимацию текстуры контура текста</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>Изменить цвет, текстуру, прозрачность, преобразование и анимацию текстуры текста</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>Изменить отражение объекта</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>Изменить фон: цвет, градиент, изображение, небо, динамическая текстура или видео</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>Упорядочить объекты: размер, положение, поворот, масштаб…</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>Обновление программы</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>Текущая версия:                                         Новая версия:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>Состояние загрузки: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>Обновление не требуется</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>Состояние загрузки: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>Состояние загрузки: ошибка</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>Размер рендеринга</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Добро пожаловать в Zelvane 3D Lettrivo!</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Шаблоны Tovra</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>Выберите шаблон</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Логотип</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Кнопка</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>Открыть существующий файл</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>Открыть недавний файл</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>Чёрный фон</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>Новый пустой</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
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
            <translation>Форма</translation>
        </message>
        <message>
            <source>B</source>
            <translation>Ж</translation>
        </message>
        <message>
            <source>Ctrl+B</source>
            <translation>Ctrl+B</translation>
        </message>
        <message>
            <source>I</source>
            <translation>К</translation>
        </message>
        <message>
            <source>Ctrl+I</source>
            <translation>Ctrl+I</translation>
        </message>
        <message>
            <source>S</source>
            <translation>Т</translation>
        </message>
        <message>
            <source>2D/3D</source>
            <translation>2D/3D</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>Выбор шрифта</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Размер шрифта</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>Изменить размер шрифта</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>Полужирный</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>Сделать шрифт полужирным (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>Курсив</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>Сделать шрифт курсивным (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Тень</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>Добавить тень к 2D-тексту</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>Ширина шрифта</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>Изменить ширину символов</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>Тип текста</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>Сменить тип текста: 2D или 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>Другие атрибуты</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>Изменить другие атрибуты текста</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Выберите объект в окне просмотра!</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>Изменить текст</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>Кисть стиля</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>Экспорт изображения или анимации</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>Кисть формата</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>Копирует формат выбранного объекта на другой объект.&lt;br&gt;Двойной щелчок — на несколько объектов</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>Изменить содержимое</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>Изменяет содержимое выбранного объекта: текст, изображение…</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Экспорт изображения</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Экспорт анимации</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Выбрать</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>Режим выбора объектов</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>Добавить текст</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>Добавляет текстовый объект</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>Добавить прямоугольник</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>Добавляет прямоугольник</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>Добавить скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>Добавляет скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>Добавить эллипс</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>Добавляет эллипс</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>Добавить звезду</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>Добавляет вогнутый многоугольник (звезду)</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>Добавить многоугольник</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>Добавляет выпуклый многоугольник</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>Добавить фигуру-символ</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>Добавляет фигуру из символа шрифта</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>Добавить фигуру SVG</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>Добавляет фигуру из библиотеки SVG</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>Добавить произвольную фигуру</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>Добавляет фигуру, нарисованную по точкам</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>Импорт SVG</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>Импортирует рисунок SVG в его размере</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Импорт изображения</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>Импортирует изображение, анимированный GIF или видео</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Импорт 3D-модели</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>Импортирует 3D-модель</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>Добавить дугу</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>Добавляет дугу</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>Добавить стрелку</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>Добавляет стрелку</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>Добавить куб</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>Добавляет куб</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>Добавить скруглённый куб</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>Добавляет скруглённый куб</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>Добавить сферу</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>Добавляет сферу</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>Добавить конус</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>Добавляет конус</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>Добавить цилиндр</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>Добавляет цилиндр</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>Добавить кольцо</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>Добавляет кольцо</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>Добавить частицы</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>Добавляет систему частиц</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>Добавить тело вращения</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>Добавляет тело вращения</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Текстовая фигура</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>Фигура SVG</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>Выбор изображения</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Файлы изображений (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>Видеофайлы (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>Есть ли у видео альфа-канал?</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Выбор файла</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Файлы SVG (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>Не удалось прочитать файл SVG %1.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>Не удалось импортировать файл SVG %1.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>Не удалось прочитать 3D-модель %1:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-модель</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>3D-модель %1 импортирована без этих текстур, которые не найдены:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>Фейерверк</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>Солнце</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>Космос</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>Пламя</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>Дым</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>Дым 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>Дождь</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>Снег</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>Частицы</translation>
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
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Инструменты</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Создать</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Открыть</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>Открыть недавние файлы</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Сохранить</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>Сохранить &amp;как</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Сохранить как пакет</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>Импорт SVG</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Импорт изображения</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Импорт 3D-модели</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>Экспорт в буфер обмена</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Экспорт изображения</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Экспорт анимации</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Выход</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>Руководство пользователя</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>Поддержка онлайн</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Обновление программы</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Веб-сайт</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;Язык системы&gt;</translation>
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
            <translation>Настроить свет</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Добро пожаловать в Zelvane 3D Lettrivo!</translation>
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
            <translation>Выберите объект, чтобы начать редактирование!</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;Настройка</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Размер рендеринга</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>Панель текста</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>Панель фигур</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>Набор инструментов</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>Смена языка вступит в силу после перезапуска Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>Руководство пользователя не удаётся открыть здесь. Откройте этот файл в веб-браузере:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Разработчик: &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

Версия :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>О программе </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>Ошибка записи в %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>Ошибка чтения %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>Документ сохраняется. Повторите попытку после завершения сохранения.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>Идёт экспорт анимации. Дождитесь его завершения.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>Документ [%1] был изменён.
Сохранить изменения?</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Открыть файл Lettrivo</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Файл Lettrivo(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>Файл слишком велик для документа: файл документа занимает не более %1 МБ.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>Не удалось открыть документ, возможно, он повреждён.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Сохранить файл Lettrivo</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 уже существует.
Заменить его?</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>Не удалось сохранить документ в %1.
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
            <translation>Не удалось открыть документ.
Удалить его из списка недавних файлов?</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Идёт экспорт, подождите!</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>Нет анимации для экспорта!</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>Анимация слишком короткая!</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Сведения об экспорте</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Экспорт завершён!</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Экспорт не удался: %1</translation>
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
            <translation>Сохранить стиль фигуры</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>Стиль фигуры(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>Сохранить стиль текста</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>Стиль текста(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>Сохранить шаблон объекта</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>Шаблон объекта(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>Не удалось сохранить файл %1.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Стили</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>Режим текста</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Шаблон</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>Щёлкните, чтобы применить стиль фигуры к выбранному объекту</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>Щёлкните, чтобы применить стиль текста к выбранному объекту</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Фаска</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>Контур</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>Непрозрачность объекта</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>Искажение</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Ось</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Направление</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>Сила</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>Положение текста</translation>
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
            <translation>Угол</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>Поворот букв</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>Эффект текста</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Значение</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>По буквам</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Задержка</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>Правило заливки</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Анимация</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>Анимация света</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>Мин. размер</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>Сжать+Увеличить</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>Сжать</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>Увеличить+Сжать</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Увеличить</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>Появление</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>Появление+Исчезание</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>Исчезание</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>Исчезание+Появление</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>Вращение по буквам</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>Качание</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>Качание по буквам</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>Биение</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>Биение по буквам</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>Волна букв X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>Волна букв Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>Появление+Исчезание </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>Пишущая машинка</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>Пульсация букв</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Свет</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>Настроить свет</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>Свет 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Угол X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Угол Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>Свет 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>Свет 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>Сектор</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>Внешняя дуга</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>Внутренняя дуга</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>Арка</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>Выпуклость</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>Вогнутость</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>Флаг</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Волна</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>Рыба</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Сложение</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>Трапеция</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Пульсация</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>Нечётное</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>Ненулевое</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>Положительное</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>Отрицательное</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>Модуль ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>Обратное</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Затухание</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Размах</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>Направление 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>Направление 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Снизу</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Значок</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Выберите объект в окне просмотра!</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>Этот шаблон пуст или повреждён, поэтому ничего не добавлено.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>Этот шаблон пуст или повреждён, поэтому выбранный объект не заменён.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Градиент</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>Скайбокс</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>Динамический</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Выбор фонового изображения</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Файлы изображений (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>Выбор видео</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>Видеофайлы (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
