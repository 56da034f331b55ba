<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>Farbe aufnehmen</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>Textur</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>Mehrere Texturen verwenden</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Designfarben</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>Standardfarben</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparenz</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>Eigene Farbe</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Keine Farbe</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>Mehrfachtextur</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>Mischen</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>Rückseiten ausblenden</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Spiegelung</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Umformen</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>Auf anderes kopieren</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>Auf Seite anwenden</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>Auf Seite kopieren</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>Auf Fase anwenden</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>Auf Fase kopieren</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>Auf Form anwenden</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>Auf Form kopieren</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>Auf Füllung anwenden</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>Auf Füllung kopieren</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>Auf Kontur anwenden</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>Auf Kontur kopieren</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>Auf Text anwenden</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>Auf Text kopieren</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>Texturbild auswählen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Bilddateien (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>Dynamischen Hintergrund einrichten</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>Textur 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Spiegelung</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Umformen</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>Textur 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>Bitte mindestens eine Gruppe verwenden!</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>Bitte wählen Sie ein Bild aus!</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Hintergrundbild auswählen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Bilddateien (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>Fasenprofile</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>Fasenhöhe</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>Runde Fase</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Spiegelung</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Ausblenden</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Komprimierungsformat</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;Weitere Codecs herunterladen&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>Bildsequenz</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ausgabeordner öffnen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Der Export läuft, bitte warten!</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>Bilddatei speichern</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Videodatei speichern</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>Sequenzdatei speichern</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>Das Bild konnte nicht nach %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>Das Bild konnte nicht nach %1 geschrieben werden.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>Bild erfolgreich exportiert!</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>Es wurde kein Bild aufgenommen: Die Ansicht wurde während der Aufnahme nicht neu gezeichnet.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Der Export ist fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>Export erfolgreich!</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>Ein Export läuft noch.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>Die Exportgröße oder Bildrate ist ungültig.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>Der Flash-Export wird nicht unterstützt. Bitte wählen Sie einen anderen Exporttyp.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>Die Videodatei „%1“ konnte nicht vollständig geschrieben werden.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>Die Animation ist zu groß für ein GIF mit einer Palette. Bitte wählen Sie eine kleinere Größe, weniger Bilder oder das GIF in hoher Qualität.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>Der Video-Encoder nimmt keine Bilder mehr an; „%1“ ist unvollständig.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>Die Exportgröße ist für ein GIF zu groß.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>„%1“ konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>Das Bild kann nicht als %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>Präsentationslayout</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>Seitengröße</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Ausrichtung</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Quer</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Rendergröße einrichten</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>Neue Präsentation</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>Präsentationsvorlage</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>Bitte wählen Sie eine Art von Präsentationsvorlage</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>Bitte wählen Sie eine Präsentationsvorlage</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breite:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Auflösung:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>Pixel-Seitenverhältnis:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>Seitenverhältnis korrigieren</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>Die maximale Auflösung hängt von der Leistung der Grafikkarte ab (3D-Rendering)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>Amerikanisches Standardpapier</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>Letter-Papier</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>Legal-Papier</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>Tabloid</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>Internationales Standardpapier</translation>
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
            <translation>Japanische Postkarte</translation>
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
            <translation>Quer, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>Quer, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>Quer, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>Quer, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>Hoch, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>Hoch, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>Hoch, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>Hoch, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, Hoch</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, Hoch</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, Hoch</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, Hoch</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, Quer</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, Quer</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, Quer</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, Quer</translation>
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
            <translation>Mittleres Rechteck, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>Rechteck, 180x50</translation>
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
            <translation>Breites Hochformat, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>Mobilgerät</translation>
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
            <translation>Film&amp;Video</translation>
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
            <translation>NTSC DV Breitbild</translation>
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
            <translation>NTSC D1 Breitbild</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 quadratische Pixel</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 Breitbild quadratische Pixel</translation>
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
            <translation>PAL D1/DV Breitbild</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV quadratische Pixel</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV Breitbild quadratische Pixel</translation>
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
            <translation>Cineon halbe Größe</translation>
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
            <translation>Film, 2K</translation>
        </message>
        <message>
            <source>2048:1556:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Film, 4K</source>
            <translation>Film, 4K</translation>
        </message>
        <message>
            <source>4096:3112:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Square Pixel</source>
            <translation>Quadratisches Pixel</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 Standard(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC Breitbild(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL Breitbild(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 anamorph(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>Anamorph 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Rendergröße einrichten</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>SVG-Form</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>SVG-Art</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>SVG-Datei öffnen</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-Dateien (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>SVG-Arten</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>Form einfügen</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>Aus Datei einfügen</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-Dateien (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>Speicherort</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medien</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ausgabeordner öffnen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Als Paket speichern</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>Paket speichern</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>Der Ordner %1 existiert bereits.
Möchten Sie das Paket darin speichern? Vorhandene Dateien bleiben erhalten.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>Das Paket wurde unter %1 gespeichert, aber diese Dateien fehlen darin; die Dokumentkopie behält ihre alten Pfade:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>Das Paket wurde in %1 gespeichert. Vorhandene Dateien im Ordner blieben erhalten; diese wurden unter neuen Namen geschrieben:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>Der Paketordner %1 konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>Das Paket konnte nicht gespeichert werden: Das Dokument %1 konnte nicht geschrieben werden.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>„%1“ ist keine Medienart, die das Paket aufnimmt</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>der Pfad führt aus dem Medienordner hinaus</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>nicht gefunden</translation>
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
            <translation>konnte nicht kopiert werden</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>konnte nicht geschrieben werden</translation>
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
            <translation>Formular</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Grundformen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Textform</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>Die Formenliste %1 konnte nicht gespeichert werden.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>Form hinzufügen</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>Form bearbeiten</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>Form löschen</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>Formtypen</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Stilprofile</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>Skybox-Hintergrund einrichten</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Himmel</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Umformen</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Spiegelung</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Boden</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>Folienvorlage</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-Modell</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>Diagramm und Tabelle</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>Bilderwand</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leer</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>Konturbreite (2D-Text)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>Texttiefe (3D-Text)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>Zeichenabstand</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>Zeilenabstand</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>Textrichtung</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Quer</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>Horizontale Ausrichtung</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>Verteilt</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>Vertikale Ausrichtung</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>Unterstrichen</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>Zieht eine Linie unter dem Text (Strg+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>Durchgestrichen</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>Zieht eine Linie durch den Text</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>Hochgestellt</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>Text kleiner und höher als normaler Text</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>Tiefgestellt</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>Text kleiner und tiefer als normaler Text</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Aufzählungszeichen</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>Aufzählungszeichen wählen</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>Textform</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>Textformart</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Stilprofile</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>Texturanimation</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>Keine Animation</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Versatz horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Versatz vertikal ½</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Größe horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Größe vertikal ½</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>Textur</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>Texturtransformation</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>Keine Transformation</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Versatz horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Versatz vertikal ½</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>Um 90 Grad drehen</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Größe horizontal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Größe vertikal ½</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>Apex</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>Aspekt</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>Fluss</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Median</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Modul</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>Ursprung</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>Technik</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>Urban</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>Designprofile</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>Designfehler!</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>Die Designs konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>Dieses Design gehört zum Programm und kann nicht entfernt werden!</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>Dieses Design entfernen?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>Design entfernen</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>Dieser Designname ist schon vergeben!</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>Design einrichten</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>Text/Hintergrund - dunkle Farbe 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>Text/Hintergrund - helle Farbe 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>Text/Hintergrund - dunkle Farbe 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>Text/Hintergrund - helle Farbe 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>Akzentfarbe 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>Akzentfarbe 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>Akzentfarbe 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>Akzentfarbe 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>Akzentfarbe 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>Akzentfarbe 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>Bitte geben Sie den Designnamen ein!</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Tiefe</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>Drehung in Euler-Winkeln</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>Abonnieren Sie mit Ihrer E-Mail-Adresse unseren Newsletter.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>Abonnieren</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>Nein, danke</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein!</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>Loch</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>Abgerundetes Rechteck</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>Eckenradius</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>Oben links</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>Oben rechts</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>Unten rechts</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>Unten links</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>Bogen</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>Startwinkel</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>Bogenwinkel</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>Konkaves Polygon</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>Seitenzahl</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>Innendurchmesser</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>Konvexes Polygon</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Pfeil</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>Spitzenbreite</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>Spitzenhöhe</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>Beidseitig</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Krümmung</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Ausrichtung</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Ring</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>Abgerundeter Würfel</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Fase</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>Zylinder</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>Kegel</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>Keine Eigenschaften</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>-Eigenschaften</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
    </context>
</TS>
