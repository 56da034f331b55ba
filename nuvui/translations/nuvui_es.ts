<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>Tomar color</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>Textura</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>Usar varias texturas</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Colores del tema</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>Colores estándar</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparencia</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>Otro color</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Sin color</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alfa</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Degradado</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>Multitextura</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>Mezclar</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>Ocultar caras traseras</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflexión</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Espejo</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animación</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>Copiar a otro</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>Aplicar al lateral</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>Copiar al lateral</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>Aplicar al bisel</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>Copiar al bisel</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>Aplicar a la forma</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>Copiar a la forma</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>Aplicar al relleno</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>Copiar al relleno</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>Aplicar al contorno</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>Copiar al contorno</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>Aplicar al texto</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>Copiar al texto</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>Selector de imagen de textura</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Archivos de imagen (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>Configurar fondo dinámico</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>Textura 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflexión</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Espejo</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animación</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>Textura 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>¡Active al menos un grupo!</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>¡Seleccione una imagen!</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Selector de imagen de fondo</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Archivos de imagen (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>Perfiles de bisel</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>Altura del bisel</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>Bisel redondeado</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflexión</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distancia</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Desvanecer</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Fotogramas por segundo</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Formato de compresión</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;Descargar más códecs&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>Secuencia de imágenes</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Abrir carpeta de salida</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Exportación en curso, ¡espere por favor!</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>Guardar archivo de imagen</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Guardar archivo de vídeo</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>Guardar archivo de secuencia</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>No se pudo escribir la imagen en %1.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>No se pudo escribir la imagen en %1.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>¡Imagen exportada correctamente!</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>No se grabó ningún fotograma: la vista no se redibujó durante la grabación.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>La exportación ha fallado: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>¡Exportación correcta!</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>Todavía hay una exportación en curso.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>El tamaño de exportación o los fotogramas por segundo no son válidos.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>La exportación a Flash no es compatible. Elija otro tipo de exportación.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>El archivo de vídeo «%1» no se pudo escribir por completo.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>La animación es demasiado grande para un GIF con una sola paleta. Elija un tamaño menor, menos fotogramas o el GIF de alta calidad.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>El codificador de vídeo dejó de aceptar fotogramas; «%1» está incompleto.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>El tamaño de exportación es demasiado grande para un GIF.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>No se pudo escribir «%1».</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>No se pudo escribir «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>La imagen no se puede escribir como %1.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>Diseño de la presentación</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>Tamaño de página</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Orientación</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Configurar el tamaño de renderizado</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>Nueva presentación</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>Plantilla de presentación</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Común</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vacío</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>Seleccione un tipo de plantilla de presentación</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>Seleccione una plantilla de presentación</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Perfil</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Ancho:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Alto:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolución:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>Relación de aspecto de píxel:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>Corregir relación de aspecto</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>La resolución máxima depende de la capacidad de la tarjeta gráfica (renderizado 3D)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>Papel estándar americano</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>Papel carta</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>Papel oficio</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>Tabloide</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>Papel estándar internacional</translation>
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
            <translation>Postal japonesa</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>Foto</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>Horizontal, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>Horizontal, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>Horizontal, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>Horizontal, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>Vertical, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>Vertical, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>Vertical, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>Vertical, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, Vertical</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, Vertical</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, Vertical</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, Vertical</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, Horizontal</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, Horizontal</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, Horizontal</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, Horizontal</translation>
        </message>
        <message>
            <source>305:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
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
            <translation>Rectángulo mediano, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>Rectángulo, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>Banner, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>Rectángulo vertical ancho, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>Dispositivo móvil</translation>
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
            <translation>Cine&amp;Vídeo</translation>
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
            <translation>NTSC DV panorámico</translation>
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
            <translation>NTSC D1 panorámico</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 píxel cuadrado</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 panorámico píxel cuadrado</translation>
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
            <translation>PAL D1/DV panorámico</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV píxel cuadrado</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV panorámico píxel cuadrado</translation>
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
            <translation>Cineon mitad</translation>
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
            <translation>Cine, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>Cine, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>Píxel cuadrado</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 estándar(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC panorámico(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL panorámico(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 anamórfico(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>Anamórfico 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Configurar el tamaño de renderizado</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>Forma SVG</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>Tipo SVG</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>Abrir archivo SVG</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Seleccionar archivo</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Archivos SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>Tipos SVG</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>Insertar forma</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>Insertar desde archivo</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Seleccionar archivo</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Archivos SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>Ruta de guardado</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medios</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Abrir carpeta de salida</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Guardar como paquete</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>Guardar paquete</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>La carpeta %1 ya existe.
¿Desea guardar el paquete en ella? Los archivos que ya contiene se conservan.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>El paquete se guardó en %1, pero le faltan estos archivos; la copia del documento conserva sus rutas anteriores:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>El paquete se guardó en %1. Se conservaron los archivos que ya había en la carpeta; estos se escribieron con nombres nuevos:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>No se pudo crear la carpeta del paquete %1.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>No se pudo guardar el paquete: no se pudo escribir el documento %1.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>«%1» no es un tipo de medio que admita el paquete</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>la ruta sale de la carpeta de medios</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>no encontrado</translation>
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
            <translation>no se pudo copiar</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>no se pudo escribir</translation>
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
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Forma de texto</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>No se pudo guardar la lista de formas %1.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>Añadir forma</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>Editar forma</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>Eliminar forma</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>Tipos de forma</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Perfiles de estilo</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>Configurar fondo skybox</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Cielo</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animación</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflexión</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Espejo</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Suelo</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>Plantilla de diapositiva</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>Modelo 3D</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>Gráfico y tabla</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>Muro de imágenes</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>Navegación</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Común</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vacío</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>Ancho del contorno (texto 2D)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>Profundidad (texto 3D)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>Espaciado entre caracteres</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>Interlineado</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>Dirección del texto</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>Alineación horizontal</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>Distribuido</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>Alineación vertical</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>Subrayado</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>Dibuja una línea bajo el texto (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>Tachado</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>Dibuja una línea a través del texto</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>Superíndice</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>Texto más pequeño y más alto que el normal</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>Subíndice</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>Texto más pequeño y más bajo que el normal</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Viñeta</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>Elegir la viñeta del texto</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>Forma de texto</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>Tipo de forma de texto</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Perfiles de estilo</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>Animación de textura</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotar</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>Sin animación</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Mover horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Mover vertical ½</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Escala horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Escala vertical ½</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>Textura</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>Transformación de textura</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotar</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>Sin transformación</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Mover horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Mover vertical ½</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>Rotar 90 grados</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Escala horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Escala vertical ½</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>Cúspide</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>Aspecto</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>Flujo</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Mediana</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Módulo</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>Técnico</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>Urbano</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>Perfiles de tema</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>¡Error de tema!</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>No se pudieron guardar los temas.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>Este tema viene con el programa y no se puede quitar.</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>¿Quitar este tema?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>Quitar tema</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>¡Ese nombre de tema ya existe!</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>Configurar tema</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>Texto/fondo - color oscuro 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>Texto/fondo - color claro 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>Texto/fondo - color oscuro 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>Texto/fondo - color claro 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>Color de énfasis 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>Color de énfasis 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>Color de énfasis 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>Color de énfasis 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>Color de énfasis 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>Color de énfasis 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>Escriba el nombre del tema.</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Profundidad</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotar</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>Rotación en ángulos de Euler</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>Suscríbase para recibir nuestro boletín por correo.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>Suscribirse</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>No, gracias</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>¡Introduzca un correo electrónico válido!</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>Agujero</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rectángulo</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>Rectángulo redondeado</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>Radio de redondeo</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>Superior izquierda</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>Superior derecha</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>Inferior derecha</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>Inferior izquierda</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>Arco</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>Ángulo inicial</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>Amplitud</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>Polígono cóncavo</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>Número de lados</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>Diámetro interior</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>Polígono convexo</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Flecha</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>Ancho de la punta</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>Alto de la punta</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>Doble punta</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Curvatura</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Orientación</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anillo</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Radio</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>Cubo redondeado</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Bisel</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>Cilindro</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>Cono</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>Sin propiedades</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>: propiedades</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
    </context>
</TS>
