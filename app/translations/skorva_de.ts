<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Aktuelle Position</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>Länge der Zeitleiste</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>Animationsart wählen</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>Objekt-Anim.</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>Kamera-Anim.</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>Licht 1-Anim.</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>Licht 2-Anim.</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>Licht 3-Anim.</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>Szenen-Anim.</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>Objekt wählen</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>Animationsverlauf</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>Animationswiederholungen</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>Schlüsselbild automatisch</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>Schlüsselbild hinzufügen</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>Schlüsselbild entfernen</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>Wert des Schlüsselbilds entfernen</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>Alle Schlüsselbilder entfernen</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>Vorheriges Schlüsselbild</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>Nächstes Schlüsselbild</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Rendergröße</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animation exportieren</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>Soll die Animation gestreckt werden?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Glanzfarbe</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Drehung</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>Füllfarbe der Form</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>Fasenfarbe der Form</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>Verzerrungsstärke der Form</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>Füllfarbe des Texts</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>Fasenfarbe des Texts</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>Verzerrungsstärke des Texts</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>Wert des Texteffekts</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>Textposition</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>Textwinkel</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>Buchstabendrehung</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>Kamera-Schlüsselbild einstellen</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>Licht-Schlüsselbild einstellen</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>Szenen-Schlüsselbild einstellen</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>Wiederholungen einstellen</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>Wiederholungen (0 = endlos):</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>Sollen wirklich alle Schlüsselbilder entfernt werden?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>Schlüsselbildwert einstellen</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>Schlüsselbild kopieren</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>In Schlüsselbild einfügen</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>Kameraeigenschaften</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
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
            <translation>Drehung</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>Animation exportieren</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Kantenglättung</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>Exportgröße</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Transparenter Hintergrund</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>Echtzeit-Rendering</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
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
            <translation>Bildsequenz</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>Videokomprimierung</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Komprimierungsformat</translation>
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
            <translation>GIF-Qualität</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>Wiederholungen</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ausgabeordner öffnen</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Hardware-AA: Bildschirmaufnahmen</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Software-AA: hohe Qualität</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>Computer 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>Computer 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>Computer 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>Computer 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>Computer 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Flash-Qualität</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Software-AA: hängt von der Leistung Ihrer Grafikkarte ab, bitte mit Vorsicht verwenden!</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>Eine Flash-Datei kann höchstens %1 Bilder enthalten.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>So viel Inhalt passt nicht in eine Flash-Datei, bitte verringern Sie Exportgröße oder -länge.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>%1 Bilder dieser Sequenz existieren bereits, zum Beispiel %2.
Möchten Sie sie ersetzen?</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Videodatei speichern</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Flash-Datei speichern</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>GIF-Datei speichern</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>Bildsequenz speichern</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>Lichteigenschaften</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Winkel X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Winkel Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Glanzfarbe</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>Szeneneigenschaften</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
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
            <translation>Drehung</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>Bild exportieren</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Kantenglättung</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Hardware-AA: Bildschirmaufnahmen</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Software-AA: hohe Qualität</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>Speicherbereich</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Bildgröße</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Transparenter Hintergrund</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ausgabeordner öffnen</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(mit Alphakanal)(*.png);;JPG (*.jpg);;Tiff(mit Alphakanal)(*.tiff);;TGA(mit Alphakanal)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Software-AA: hängt von der Leistung Ihrer Grafikkarte ab, bitte mit Vorsicht verwenden!</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>Der Speicherbereich ergibt möglicherweise ein leeres Bild. Fortfahren?</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Export-Information</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Export abgeschlossen!</translation>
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
            <translation>Das Bild konnte nicht nach %1 geschrieben werden.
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
            <translation>Formular</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>Konturfarbe</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>Textfase</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Umformen</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Füllfarbe</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>Fasenfarbe</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Fase</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>Anordnen</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Spiegelung</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>Horizontal ausrichten</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>Vertikal ausrichten</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>In der Tiefe ausrichten</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>Gleiche Größe</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>Gleiche Position</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>Gleiche Drehung</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>Gleiche Skalierung</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>Im Kreis verteilen</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>Horizontal verteilen</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>Vertikal verteilen</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>In der Tiefe verteilen</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>Position zurücksetzen</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>Drehung zurücksetzen</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>Skalierung zurücksetzen</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>Größe, Position, Drehung und Skalierung des Objekts ändern</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>Formfüllung</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>Farbe, Textur, Deckkraft, Texturtransformation und Texturanimation der Formfüllung ändern</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>Formseite</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>Farbe, Textur, Deckkraft, Texturtransformation und Texturanimation der Formseite ändern</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Effekte</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>Fasentyp, Fasenhöhe und Rundung der Form ändern</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>Formtyp</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>Formtyp ändern, etwa Rechteck oder Kreis …</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>Formeigenschaften ändern, etwa die Kantenzahl des Vielecks …</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>Fasentyp, Fasenhöhe und Rundung des 3D-Textes ändern</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>Umrissfarbe</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>Farbe, Textur, Deckkraft, Texturtransformation und Texturanimation des Textumrisses ändern</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>Farbe, Textur, Deckkraft, Texturtransformation und Texturanimation des Textes ändern</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>Spiegelung des Objekts ändern</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>Hintergrund ändern: Farbe, Verlauf, Bild, Himmel, dynamische Textur oder Video</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>Objekte anordnen: Größe, Position, Drehung, Skalierung …</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>Software-Aktualisierung</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>Aktuelle Version:                                         Neue Version:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>Download-Status: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>Keine Aktualisierung nötig</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>Download-Status: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>Download-Status: Fehler</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>Rendergröße</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Willkommen bei Zelvane 3D Lettrivo!</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Tovra-Vorlagen</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>Bitte wählen Sie eine Vorlage</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Schaltfläche</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>Vorhandene Datei öffnen</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>Zuletzt geöffnete Datei</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>Schwarzer Hintergrund</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>Neu und leer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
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
            <translation>Formular</translation>
        </message>
        <message>
            <source>B</source>
            <translation>F</translation>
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
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>Schrift wählen</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Schriftgröße</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>Schriftgröße ändern</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>Fettere Schrift verwenden (Strg+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>Kursive Schrift verwenden (Strg+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>2D-Text mit Schatten versehen</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>Schriftbreite</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>Breite der Zeichen ändern</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>Textart</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>Textart wechseln: 2D oder 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>Weitere Attribute</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>Weitere Textattribute ändern</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Bitte wählen Sie im Ansichtsfenster ein Objekt aus!</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Werkzeugleiste</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>Text bearbeiten</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>Stilpinsel</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>Bild oder Animation exportieren</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>Formatpinsel</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>Überträgt das Format des ausgewählten Objekts auf ein anderes.&lt;br&gt;Ein Doppelklick überträgt es auf mehrere</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>Inhalt bearbeiten</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>Bearbeitet den Inhalt des ausgewählten Objekts: Text, Bild …</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Bild exportieren</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animation exportieren</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>Objekte auswählen</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>Text hinzufügen</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>Fügt ein Textobjekt hinzu</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>Rechteck hinzufügen</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>Fügt ein Rechteck hinzu</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>Abgerundetes Rechteck hinzufügen</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>Fügt ein abgerundetes Rechteck hinzu</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>Ellipse hinzufügen</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>Fügt eine Ellipse hinzu</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>Stern hinzufügen</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>Fügt ein konkaves Vieleck (Stern) hinzu</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>Vieleck hinzufügen</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>Fügt ein konvexes Vieleck hinzu</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>Symbolform hinzufügen</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>Fügt eine Form aus einem Symbolzeichen hinzu</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>SVG-Form hinzufügen</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>Fügt eine Form aus der SVG-Bibliothek hinzu</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>Freihandform hinzufügen</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>Fügt eine Punkt für Punkt gezeichnete Form hinzu</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>SVG importieren</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>Importiert eine SVG-Zeichnung in ihrer Größe</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Bild importieren</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>Importiert ein Bild, ein animiertes GIF oder ein Video</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D-Modell importieren</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>Importiert ein 3D-Modell</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>Bogen hinzufügen</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>Fügt einen Bogen hinzu</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>Pfeil hinzufügen</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>Fügt einen Pfeil hinzu</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>Würfel hinzufügen</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>Fügt einen Würfel hinzu</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>Abgerundeten Würfel hinzufügen</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>Fügt einen abgerundeten Würfel hinzu</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>Kugel hinzufügen</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>Fügt eine Kugel hinzu</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>Kegel hinzufügen</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>Fügt einen Kegel hinzu</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>Zylinder hinzufügen</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>Fügt einen Zylinder hinzu</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>Ring hinzufügen</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>Fügt einen Ring hinzu</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>Partikel hinzufügen</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>Fügt ein Partikelsystem hinzu</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>Drehkörper hinzufügen</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>Fügt einen Drehkörper hinzu</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXT</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Textform</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>SVG-Form</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>Bildauswahl</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Bilddateien (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>Videodateien (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>Hat das Video einen Alphakanal?</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-Dateien (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>Die SVG-Datei %1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>Die SVG-Datei %1 konnte nicht importiert werden.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>Das 3D-Modell %1 konnte nicht gelesen werden:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-Modell</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>Das 3D-Modell %1 wurde ohne diese Texturen importiert, die nicht gefunden wurden:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>Feuerwerk</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>Sonne</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>Weltraum</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>Flammen</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>Rauch</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>Rauch 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>Regen</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>Schnee</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>Partikel</translation>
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
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>E&amp;xtras</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>Ö&amp;ffnen</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>Zuletzt geöffnete Dateien</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>Speichern &amp;unter</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Als Paket speichern</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>SVG importieren</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Bild importieren</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D-Modell importieren</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>In die Zwischenablage exportieren</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Bild exportieren</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animation exportieren</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>Benutzerhandbuch</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>Online-Support</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Software-Aktualisierung</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Webseite</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;Systemsprache&gt;</translation>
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
            <translation>Licht bearbeiten</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Willkommen bei Zelvane 3D Lettrivo!</translation>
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
            <translation>Wählen Sie ein Objekt aus, um mit der Bearbeitung zu beginnen!</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;Einrichtung</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Rendergröße</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Werkzeugleiste</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>Textleiste</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>Formleiste</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>Werkzeugkasten</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>Die neue Sprache gilt nach einem Neustart von Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>Das Benutzerhandbuch kann hier nicht geöffnet werden. Öffnen Sie diese Datei in einem Webbrowser:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Entwickelt von &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

Version :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>Über </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>Fehler beim Schreiben von %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>Fehler beim Lesen von %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>Das Dokument wird gerade gespeichert. Bitte versuchen Sie es erneut, wenn das Speichern abgeschlossen ist.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>Eine Animation wird gerade exportiert. Bitte warten Sie, bis der Export abgeschlossen ist.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>Das Dokument [%1] wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Lettrivo-Datei öffnen</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Lettrivo-Datei(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>Die Datei ist zu groß für ein Dokument: Eine Dokumentdatei ist höchstens %1 MB groß.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>Das Dokument konnte nicht geöffnet werden, es ist möglicherweise beschädigt.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Lettrivo-Datei speichern</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>Das Dokument konnte nicht unter %1 gespeichert werden.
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
            <translation>Das Dokument konnte nicht geöffnet werden.
Möchten Sie es aus der Liste der zuletzt geöffneten Dateien entfernen?</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Der Export läuft, bitte warten!</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>Keine Animation zum Exportieren!</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>Die Animation ist zu kurz!</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Export-Information</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Export abgeschlossen!</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Der Export ist fehlgeschlagen: %1</translation>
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
            <translation>Formstil speichern</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>Formstil(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>Textstil speichern</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>Textstil(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>Objektvorlage speichern</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>Objektvorlage(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>Textmodus</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>Klicken, um den Formstil auf das gewählte Objekt anzuwenden</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>Klicken, um den Textstil auf das gewählte Objekt anzuwenden</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllung</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Fase</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>Objektdeckkraft</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Gestaltung</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>Verzerrung</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Achse</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Richtung</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>Stärke</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>Textanpassung</translation>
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
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>Buchstabendrehung</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>Texteffekt</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>Buchstabenweise</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Verzögerung</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>Füllregel</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>Lichtanimation</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>Min. Größe</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>Verkleinern+Vergrößern</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>Vergrößern+Verkleinern</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>Einblenden+Ausblenden</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>Ausblenden+Einblenden</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>Buchstabenweise drehen</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>Schwingen</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>Buchstabenweise schwingen</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>Pulsschlag</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>Buchstabenweiser Pulsschlag</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>Buchstabenwelle X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>Buchstabenwelle Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>Einblenden+Ausblenden </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>Schreibmaschine</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>Buchstabenpuls</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>Licht bearbeiten</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>Licht 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Winkel X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Winkel Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>Licht 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>Licht 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>Sektor</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>Außenbogen</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>Innenbogen</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>Bogen</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>Wölbung</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>Einbuchtung</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>Banner</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Welle</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>Fisch</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Addieren</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>Trapez</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Puls</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>Ungerade</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>Ungleich null</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>Positiv</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>Negativ</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>Betrag ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>Umgekehrt</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Blende</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Weite</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>Richtung 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>Richtung 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Oben</translation>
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
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Bitte wählen Sie im Ansichtsfenster ein Objekt aus!</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>Diese Vorlage ist leer oder beschädigt, daher wurde nichts hinzugefügt.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>Diese Vorlage ist leer oder beschädigt, daher wurde das gewählte Objekt nicht ersetzt.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>Skybox</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>Dynamisch</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Hintergrundbild auswählen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Bilddateien (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>Video auswählen</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>Videodateien (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
