<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Posición actual</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>Duración de la línea de tiempo</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>Elegir el tipo de animación</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>Anim. objeto</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>Anim. cámara</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>Anim. luz 1</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>Anim. luz 2</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>Anim. luz 3</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>Anim. escena</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>Elegir objeto</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>Velocidad de la animación</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>Repeticiones de la animación</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>Fotograma clave automático</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>Añadir fotograma clave</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>Quitar fotograma clave</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>Quitar un valor del fotograma clave</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>Quitar todos los fotogramas clave</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>Fotograma clave anterior</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>Fotograma clave siguiente</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Tamaño de renderizado</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animación</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>¿Desea escalar la animación?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Color especular</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotación</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alfa</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>Color de relleno de la forma</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>Color del bisel de la forma</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>Intensidad de distorsión de la forma</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>Color de relleno del texto</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>Color del bisel del texto</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>Intensidad de distorsión del texto</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>Valor del efecto de texto</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>Posición del texto</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>Ángulo del texto</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>Rotación de las letras</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>Ajustar el fotograma clave de la cámara</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>Ajustar el fotograma clave de la luz</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>Ajustar el fotograma clave de la escena</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>Número de repeticiones</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>Repeticiones (0 = siempre):</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>¿Seguro que desea quitar todos los fotogramas clave?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>Ajustar el valor del fotograma clave</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>Copiar fotograma clave</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>Pegar en el fotograma clave</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>Propiedades de la cámara</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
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
            <translation>Rotación</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animación</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Calidad del suavizado</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>Tamaño de exportación</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Fotogramas por segundo</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Fondo transparente</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>Renderizado en tiempo real</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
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
            <translation>Secuencia de imágenes</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>Compresión de vídeo</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Formato de compresión</translation>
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
            <translation>Calidad GIF</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Baja</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>Repeticiones</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Nombre de archivo</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Abrir carpeta de salida</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA por hardware: capturas de pantalla</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA por software: alta calidad</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>Ordenador 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>Ordenador 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>Ordenador 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>Ordenador 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>Ordenador 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Calidad Flash</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA por software: depende de la capacidad de su tarjeta gráfica, ¡úselo con cuidado!</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>No se pueden exportar más de %1 fotogramas a un archivo Flash.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>No se puede exportar tanto contenido a un archivo Flash, reduzca el tamaño o la duración.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>Ya existen %1 imágenes de esta secuencia, por ejemplo %2.
¿Desea reemplazarlas?</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Guardar archivo de vídeo</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Guardar archivo Flash</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>Guardar archivo GIF</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>Guardar secuencia de imágenes</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>Propiedades de la luz</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Ángulo X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Ángulo Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Color especular</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>Propiedades de la escena</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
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
            <translation>Rotación</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>Exportar imagen</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Calidad del suavizado</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA por hardware: capturas de pantalla</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA por software: alta calidad</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>Región a guardar</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Tamaño de imagen</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Fondo transparente</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Abrir carpeta de salida</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(con canal alfa)(*.png);;JPG (*.jpg);;Tiff(con canal alfa)(*.tiff);;TGA(con canal alfa)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA por software: depende de la capacidad de su tarjeta gráfica, ¡úselo con cuidado!</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>La región a guardar puede dar una imagen vacía. ¿Continuar?</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Información de exportación</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>¡Exportación completada!</translation>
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
            <translation>No se pudo escribir la imagen en %1.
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
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Color del texto</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>Color del contorno</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>Bisel del texto</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Color de relleno</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>Color del bisel</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Bisel</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>Organizar</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflexión</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>Alinear horizontalmente</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>Alinear verticalmente</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>Alinear en profundidad</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>Mismo tamaño</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>Misma posición</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>Misma rotación</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>Misma escala</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>Distribuir en círculo</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>Distribuir horizontalmente</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>Distribuir verticalmente</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>Distribuir en profundidad</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>Restablecer posición</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>Restablecer rotación</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>Restablecer escala</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>Cambiar el tamaño, la posición, la rotación y la escala del objeto</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>Relleno de la forma</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>Cambiar el color, la textura, la opacidad, la transformación y la animación de textura del relleno de la forma</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>Lado de la forma</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>Cambiar el color, la textura, la opacidad, la transformación y la animación de textura del lado de la forma</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Efectos</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>Cambiar el tipo, la altura y el redondeo del bisel de la forma</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>Tipo de forma</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>Cambiar el tipo de forma: rectángulo, círculo…</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>Cambiar las propiedades de la forma: lados del polígono…</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>Cambiar el tipo, la altura y el redondeo del bisel del texto 3D</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>Color del contorno</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>Cambiar el color, la textura, la opacidad, la transformación y la animación de textura del contorno del texto</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>Cambiar el color, la textura, la opacidad, la transformación y la animación de textura del texto</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>Cambiar el reflejo del objeto</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>Cambiar el fondo: color, degradado, imagen, cielo, textura dinámica o vídeo</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>Organizar objetos: tamaño, posición, rotación, escala…</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>Actualización del software</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>Versión actual:                                         Nueva versión:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>Estado de la descarga: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>No es necesario actualizar</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>Estado de la descarga: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>Estado de la descarga: error</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>Tamaño de renderizado</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>¡Bienvenido a Zelvane 3D Lettrivo!</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Plantillas Tovra</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>Seleccione una plantilla</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logotipo</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Botón</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>Abrir archivo existente</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>Abrir archivo reciente</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>Fondo negro</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>Nuevo en blanco</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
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
            <translation>Formulario</translation>
        </message>
        <message>
            <source>B</source>
            <translation>N</translation>
        </message>
        <message>
            <source>Ctrl+B</source>
            <translation>Ctrl+B</translation>
        </message>
        <message>
            <source>I</source>
            <translation>K</translation>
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
            <translation>Más</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>Seleccionar fuente</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Tamaño de fuente</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>Cambiar el tamaño de fuente</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>Cambiar a una fuente más gruesa (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>Cambiar a una fuente cursiva (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>Añadir sombra al texto 2D</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>Proporción de la fuente</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>Cambiar la proporción de los caracteres</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>Tipo de texto</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>Cambiar el tipo de texto, 2D o 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>Más atributos</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>Cambiar más atributos del texto</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Seleccione un objeto en la ventana de vista.</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>Editar texto</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>Pincel de estilo</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>Exportar imagen o animación</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>Pincel de formato</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>Copia el formato del objeto seleccionado a otro objeto.&lt;br&gt;Con doble clic se copia a varios objetos</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>Editar contenido</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>Edita el contenido del objeto seleccionado: texto, imagen…</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Exportar imagen</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animación</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>Modo de selección de objetos</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>Añadir texto</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>Añade un objeto de texto</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>Añadir rectángulo</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>Añade un rectángulo</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>Añadir rectángulo redondeado</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>Añade un rectángulo redondeado</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>Añadir elipse</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>Añade una elipse</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>Añadir estrella</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>Añade un polígono cóncavo (estrella)</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>Añadir polígono</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>Añade un polígono convexo</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>Añadir forma de símbolo</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>Añade una forma a partir de un carácter de símbolo</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>Añadir forma SVG</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>Añade una forma de la biblioteca SVG</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>Añadir forma libre</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>Añade una forma dibujada punto a punto</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>Importar SVG</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>Importa un dibujo SVG a su tamaño</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Importar imagen</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>Importa una imagen, un GIF animado o un vídeo</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Importar modelo 3D</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>Importa un modelo 3D</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>Añadir arco</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>Añade un arco</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>Añadir flecha</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>Añade una flecha</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>Añadir cubo</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>Añade un cubo</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>Añadir cubo redondeado</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>Añade un cubo redondeado</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>Añadir esfera</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>Añade una esfera</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>Añadir cono</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>Añade un cono</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>Añadir cilindro</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>Añade un cilindro</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>Añadir anillo</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>Añade un anillo</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>Añadir partículas</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>Añade un sistema de partículas</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>Añadir sólido</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>Añade un sólido de revolución</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Forma de texto</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>Forma SVG</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>Selector de imagen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Archivos de imagen (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>Archivos de vídeo (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>¿El vídeo tiene canal alfa?</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Seleccionar archivo</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Archivos SVG (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>No se pudo leer el archivo SVG %1.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>No se pudo importar el archivo SVG %1.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>No se pudo leer el modelo 3D %1:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>Modelo 3D</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>El modelo 3D %1 se importó sin estas texturas, que no se encontraron:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>Fuegos artificiales</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>Sol</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>Espacio</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>Llamas</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>Humo</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>Humo 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>Lluvia</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>Nieve</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>Partículas</translation>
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
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Herramientas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Abrir</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>Abrir archivos recientes</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>Guardar &amp;como</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Guardar como paquete</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>Importar SVG</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Importar imagen</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Importar modelo 3D</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>Exportar al portapapeles</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Exportar imagen</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animación</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>Guía del usuario</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>Soporte en línea</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Actualización del software</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;Idioma del sistema&gt;</translation>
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
            <translation>Editar luz</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>¡Bienvenido a Zelvane 3D Lettrivo!</translation>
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
            <translation>¡Seleccione un objeto para empezar a editar!</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;Configuración</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Tamaño de renderizado</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>Barra de texto</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>Barra de formas</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>Caja de herramientas</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>El cambio de idioma se aplicará al reiniciar Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>La guía del usuario no se puede abrir aquí. Abra este archivo en un navegador web:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Desarrollado por &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

Versión :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>Acerca de </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>Error al escribir en %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>Error al leer %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>El documento se está guardando. Inténtelo de nuevo cuando termine el guardado.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>Se está exportando una animación. Espere a que termine la exportación.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>El documento [%1] se ha modificado.
¿Desea guardar los cambios?</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Abrir archivo Lettrivo</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Archivo Lettrivo(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>El archivo es demasiado grande para ser un documento: un archivo de documento ocupa como máximo %1 MB.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>No se pudo abrir el documento; puede que esté dañado.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Guardar archivo Lettrivo</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>No se pudo guardar el documento en %1.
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
            <translation>No se pudo abrir el documento.
¿Desea quitarlo de la lista de archivos recientes?</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Exportación en curso, ¡espere por favor!</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>¡No hay ninguna animación para exportar!</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>¡La animación es demasiado corta!</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Información de exportación</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>¡Exportación completada!</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>La exportación ha fallado: %1</translation>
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
            <translation>Guardar estilo de forma</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>Estilo de forma(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>Guardar estilo de texto</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>Estilo de texto(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>Guardar plantilla de objeto</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>Plantilla de objeto(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>No se pudo guardar el archivo %1.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Estilos</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>Modo de texto</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>Haga clic para aplicar el estilo de forma al objeto seleccionado</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>Haga clic para aplicar el estilo de texto al objeto seleccionado</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Bisel</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>Opacidad del objeto</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Diseño</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>Distorsión</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Eje</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>Intensidad</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>Ajuste del texto</translation>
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
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>Rotación de letras</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>Efecto de texto</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>Animar letra por letra</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Retardo</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>Regla de relleno</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animación</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>Animación de la luz</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>Tamaño mín.</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>Reducir+Ampliar</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>Ampliar+Reducir</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>Aparecer</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>Aparecer+Desaparecer</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>Desaparecer</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>Desaparecer+Aparecer</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotar</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>Rotar letra por letra</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>Balanceo</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>Balanceo letra por letra</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>Latido</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>Latido letra por letra</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>Onda de letras X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>Onda de letras Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>Aparecer+Desaparecer </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>Máquina de escribir</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>Pulso de letras</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Luz</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>Editar luz</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>Luz 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Ángulo X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Ángulo Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>Luz 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>Luz 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>Sector</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>Curva exterior</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>Curva interior</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>Arco</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>Abombado</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>Hundido</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>Banderola</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>Pez</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Sumar</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>Trapecio</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Pulso</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>Impar</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>Distinto de cero</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>Positivo</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>Negativo</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>Absoluto ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>Invertido</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Fundido</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Amplitud</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>Dirección 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>Dirección 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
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
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Marco</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icono</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Seleccione un objeto en la ventana de vista.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>Esta plantilla está vacía o dañada, así que no se ha añadido nada.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>Esta plantilla está vacía o dañada, así que el objeto seleccionado no se ha sustituido.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Degradado</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>Skybox</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>Dinámico</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Selector de imagen de fondo</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Archivos de imagen (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>Selector de vídeo</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>Archivos de vídeo (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
