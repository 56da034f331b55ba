<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>Пипетка</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>Текстура</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>Использовать несколько текстур</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Цвета темы</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>Стандартные цвета</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Прозрачность</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>Другой цвет</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Без цвета</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Альфа</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Градиент</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>Мультитекстура</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>Смешивание</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>Отсечение граней</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Отражать</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Зеркало</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Геометрия</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Анимация</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>Копировать в другое</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>Применить к боковой грани</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>Копировать на боковую грань</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>Применить к фаске</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>Копировать на фаску</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>Применить к фигуре</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>Копировать на фигуру</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>Применить к заливке</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>Копировать в заливку</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>Применить к контуру</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>Копировать в контур</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>Применить к тексту</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>Копировать в текст</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>Выбор изображения текстуры</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Файлы изображений (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>Настройка динамического фона</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>Текстура 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Отражать</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Зеркало</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Геометрия</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Анимация</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>Текстура 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>Включите хотя бы одну группу!</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>Выберите изображение!</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Выбор фонового изображения</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Файлы изображений (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>Профили фаски</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>Высота фаски</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>Скруглённая фаска</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Отражать</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Расстояние</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Затухание</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Частота кадров</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Формат сжатия</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;Загрузить другие кодеки&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>Серия изображений</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Открыть папку вывода</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Идёт экспорт, подождите!</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>Сохранить изображение</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Сохранить видеофайл</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>Сохранить серию</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>Не удалось записать изображение в %1.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>Не удалось записать изображение в %1.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>Изображение успешно экспортировано!</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>Ни один кадр не записан: вид не перерисовывался во время записи.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Экспорт не удался: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>Экспорт выполнен!</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>Экспорт ещё выполняется.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>Недопустимый размер экспорта или частота кадров.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>Экспорт во Flash не поддерживается. Выберите другой тип экспорта.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>Видеофайл «%1» не удалось записать полностью.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>Анимация слишком велика для GIF с одной палитрой. Выберите меньший размер, меньше кадров или GIF высокого качества.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>Видеокодер перестал принимать кадры; файл «%1» неполный.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>Размер экспорта слишком велик для GIF.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>Не удалось записать «%1».</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>Не удалось записать «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>Изображение нельзя записать в формате %1.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 уже существует.
Заменить его?</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>Макет презентации</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>Размер страницы</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Ориентация</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Вертикально</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Горизонтально</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Настройка размера рендеринга</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Полный экран</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Пользовательский</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>Новая презентация</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>Шаблон презентации</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Пусто</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>Выберите тип шаблона презентации</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>Выберите шаблон презентации</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>Диалог</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Профиль</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Ширина:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Высота:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Размер:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Разрешение:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>Соотношение сторон пикселя:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>Исправить соотношение сторон</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>Максимальное разрешение зависит от возможностей видеокарты (3D-рендеринг)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>Американские форматы бумаги</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>Бумага Letter</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>Бумага Legal</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>Таблоид</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>Международные форматы бумаги</translation>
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
            <translation>Японская открытка</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>Фото</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>Горизонтально, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>Горизонтально, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>Горизонтально, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>Горизонтально, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>Вертикально, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>Вертикально, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>Вертикально, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>Вертикально, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, Вертикально</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, Вертикально</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, Вертикально</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, Вертикально</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, Горизонтально</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, Горизонтально</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, Горизонтально</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, Горизонтально</translation>
        </message>
        <message>
            <source>305:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation>Веб</translation>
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
            <translation>Средний прямоугольник, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>Прямоугольник, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>Баннер, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>Широкий вертикальный прямоугольник, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>Мобильное устройство</translation>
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
            <translation>Кино&amp;Видео</translation>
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
            <translation>NTSC DV широкий</translation>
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
            <translation>NTSC D1 широкий</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 квадратный пиксель</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 широкий квадратный пиксель</translation>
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
            <translation>PAL D1/DV широкий</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV квадратный пиксель</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV широкий квадратный пиксель</translation>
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
            <translation>Cineon половинный</translation>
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
            <translation>Плёнка, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>Плёнка, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>Квадратный пиксель</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 стандарт(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC широкий(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL широкий(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 анаморфный(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>Анаморфный 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Настройка размера рендеринга</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Пользовательский</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>Фигура SVG</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>Тип SVG</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>Открыть файл SVG</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Выбор файла</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Файлы SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>Типы SVG</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>Вставить фигуру</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>Вставить из файла</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Выбор файла</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Файлы SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>Диалог</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>Путь сохранения</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Медиафайлы</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Открыть папку вывода</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Сохранить как пакет</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>Сохранить пакет</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>Папка %1 уже существует.
Сохранить пакет в неё? Уже имеющиеся в ней файлы останутся.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>Пакет сохранён в %1, но в нём нет этих файлов; копия документа хранит их прежние пути:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>Пакет сохранён в %1. Файлы, уже имевшиеся в папке, сохранены; эти записаны под новыми именами:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>Не удалось создать папку пакета %1.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>Не удалось сохранить пакет: не удалось записать документ %1.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>пакет не хранит медиафайлы вида «%1»</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>путь ведёт за пределы папки медиафайлов</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>не найден</translation>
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
            <translation>не удалось скопировать</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>не удалось записать</translation>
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
            <translation>Форма</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Основные</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Пользовательский</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Текстовая фигура</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Шаблон</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>Не удалось сохранить список фигур %1.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>Добавить фигуру</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>Изменить фигуру</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>Удалить фигуру</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>Типы фигур</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Профили стилей</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>Настройка фона-скайбокса</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Небо</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Анимация</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Геометрия</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Отражать</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Зеркало</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Пол</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>Шаблон слайда</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-модель</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>Диаграммы и таблицы</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>Стена изображений</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>Навигация</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Пусто</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>Ширина контура (2D-текст)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>Глубина текста (3D-текст)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>Межсимвольный интервал</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>Междустрочный интервал</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>Направление текста</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Горизонтально</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Вертикально</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>Выравнивание по горизонтали</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>Распределить</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>Выравнивание по вертикали</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Снизу</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>Подчёркнутый</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>Линия под текстом (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>Зачёркнутый</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>Линия через текст</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>Надстрочный</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>Текст меньше и выше обычного</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>Подстрочный</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>Текст меньше и ниже обычного</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Маркер</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>Выбрать маркер текста</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>Текстовая фигура</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>Тип текстовой фигуры</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Профили стилей</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>Анимация текстуры</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Сдвиг</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Шаблон</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>Без анимации</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Сдвиг по гориз. ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Сдвиг по верт. ½</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Размер по гориз. ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Размер по верт. ½</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>Текстура</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>Преобразование текстуры</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Сдвиг</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Шаблон</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>Без изменений</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Сдвиг по гориз. ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Сдвиг по верт. ½</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>Поворот на 90°</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Размер по гориз. ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Размер по верт. ½</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Серая</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>Вершина</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>Аспект</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>Поток</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Медиана</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Модуль</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>Техника</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>Городская</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>Профили тем</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>Ошибка темы!</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>Не удалось сохранить темы.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>Эта тема входит в программу, её нельзя удалить!</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>Удалить эту тему?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>Удалить тему</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>Тема с таким именем уже есть!</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>Настройка темы</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>Текст/фон - тёмный цвет 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>Текст/фон - светлый цвет 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>Текст/фон - тёмный цвет 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>Текст/фон - светлый цвет 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>Цвет выделения 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>Цвет выделения 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>Цвет выделения 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>Цвет выделения 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>Цвет выделения 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>Цвет выделения 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>Введите имя темы!</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Глубина</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>Позиция</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>Поворот в углах Эйлера</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>Диалог</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>Подпишитесь на нашу рассылку по почте.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>Подписаться</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>Нет, спасибо</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>Введите действительный адрес электронной почты!</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>Отверстие</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>Скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>Радиус скругления</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>Слева сверху</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>Справа сверху</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>Справа снизу</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>Слева снизу</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Эллипс</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>Дуга</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>Начальный угол</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>Длина дуги</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>Вогнутый многоугольник</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>Число сторон</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>Внутренний диаметр</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>Выпуклый многоугольник</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Стрелка</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>Ширина наконечника</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>Высота наконечника</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>Двусторонняя</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Изгиб</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Ориентация</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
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
            <source>Up</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Кольцо</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Радиус</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>Скруглённый куб</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Фаска</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>Цилиндр</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>Конус</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>Нет свойств</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>: свойства</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
    </context>
</TS>
