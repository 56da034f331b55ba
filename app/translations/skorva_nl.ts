<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Huidige positie</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>Lengte van de tijdlijn</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>Animatietype kiezen</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>Objectanim.</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>Camera-anim.</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>Licht 1-anim.</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>Licht 2-anim.</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>Licht 3-anim.</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>Scène-anim.</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>Object kiezen</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>Animatiesnelheid</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>Animatieherhalingen</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>Automatisch sleutelbeeld</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>Sleutelbeeld toevoegen</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>Sleutelbeeld verwijderen</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>Waarde van sleutelbeeld verwijderen</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>Alle sleutelbeelden verwijderen</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>Vorig sleutelbeeld</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>Volgend sleutelbeeld</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Rendergrootte</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animatie exporteren</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>Wilt u de animatie schalen?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Glanskleur</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positie</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotatie</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alfa</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>Vulkleur van de vorm</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>Afschuiningskleur van de vorm</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>Vervormingssterkte van de vorm</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>Vulkleur van de tekst</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>Afschuiningskleur van de tekst</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>Vervormingssterkte van de tekst</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>Waarde van het teksteffect</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>Tekstpositie</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>Teksthoek</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>Letterrotatie</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>Camerasleutelbeeld instellen</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>Lichtsleutelbeeld instellen</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>Scènesleutelbeeld instellen</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>Aantal herhalingen</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>Herhalingen (0 = altijd):</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>Weet u zeker dat u alle sleutelbeelden wilt verwijderen?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>Sleutelbeeldwaarde instellen</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>Sleutelbeeld kopiëren</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>In sleutelbeeld plakken</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>Camera-eigenschappen</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positie</translation>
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
            <translation>Rotatie</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>Animatie exporteren</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Anti-aliasingkwaliteit</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>Exportgrootte</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Framesnelheid</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Transparante achtergrond</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>Realtime renderen</translation>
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
            <translation>Afbeeldingenreeks</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>Videocompressie</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Compressieformaat</translation>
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
            <translation>GIF-kwaliteit</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>Aantal herhalingen</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Uitvoermap openen</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Hardware-AA: schermopnamen</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Software-AA: hoge kwaliteit</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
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
            <translation>Flash-kwaliteit</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Software-AA: hangt af van de mogelijkheden van uw grafische kaart, gebruik het voorzichtig!</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>Er kunnen niet meer dan %1 frames naar een Flash-bestand worden geëxporteerd.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>Zoveel inhoud past niet in een Flash-bestand, verklein de exportgrootte of -lengte.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>Er bestaan al %1 afbeeldingen van deze reeks, bijvoorbeeld %2.
Wilt u ze vervangen?</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Videobestand opslaan</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Flash-bestand opslaan</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>GIF-bestand opslaan</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>Afbeeldingenreeks opslaan</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>Lichteigenschappen</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Hoek X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Hoek Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Glanskleur</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>Scène-eigenschappen</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positie</translation>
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
            <translation>Rotatie</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>Afbeelding exporteren</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Anti-aliasingkwaliteit</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>Hardware-AA: schermopnamen</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>Software-AA: hoge kwaliteit</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>Op te slaan gebied</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Boven</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Afbeeldingsgrootte</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Transparante achtergrond</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Uitvoermap openen</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(met alfakanaal)(*.png);;JPG (*.jpg);;Tiff(met alfakanaal)(*.tiff);;TGA(met alfakanaal)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>Software-AA: hangt af van de mogelijkheden van uw grafische kaart, gebruik het voorzichtig!</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>Het op te slaan gebied kan een lege afbeelding opleveren. Doorgaan?</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Exportinformatie</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Exporteren voltooid!</translation>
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
            <translation>De afbeelding kon niet naar %1 worden geschreven.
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
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Tekstkleur</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>Contourkleur</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>Tekstafschuining</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Plaatsing</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Opvulkleur</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>Afschuiningskleur</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Afschuining</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Vorm</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>Schikken</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflectie</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Achtergrond</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>Horizontaal uitlijnen</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>Verticaal uitlijnen</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>In diepte uitlijnen</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>Zelfde grootte</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>Zelfde positie</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>Zelfde rotatie</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>Zelfde schaal</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>In een cirkel verdelen</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>Horizontaal verdelen</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>Verticaal verdelen</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>In diepte verdelen</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>Positie herstellen</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>Rotatie herstellen</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>Schaal herstellen</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>Grootte, positie, rotatie en schaal van het object wijzigen</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>Vormvulling</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>Kleur, textuur, dekking, textuurtransformatie en textuuranimatie van de vormvulling wijzigen</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>Vormzijde</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>Kleur, textuur, dekking, textuurtransformatie en textuuranimatie van de vormzijde wijzigen</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Effecten</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>Type, hoogte en ronding van de vormafschuining wijzigen</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>Vormtype</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>Vormtype wijzigen, zoals rechthoek of cirkel…</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>Vormeigenschappen wijzigen, zoals het aantal zijden van de veelhoek…</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>Type, hoogte en ronding van de afschuining van 3D-tekst wijzigen</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>Omtrekkleur</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>Kleur, textuur, dekking, textuurtransformatie en textuuranimatie van de tekstomtrek wijzigen</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>Kleur, textuur, dekking, textuurtransformatie en textuuranimatie van de tekst wijzigen</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>Weerspiegeling van het object wijzigen</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>Achtergrond wijzigen: kleur, verloop, afbeelding, skybox, dynamische textuur of video</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>Objecten schikken: grootte, positie, rotatie, schaal…</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>Software-update</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>Huidige versie:                                         Nieuwe versie:</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>Downloadstatus: 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>Geen update nodig</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>Downloadstatus: %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>Downloadstatus: fout</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>Rendergrootte</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Welkom bij Zelvane 3D Lettrivo!</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Tovra-sjablonen</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>Kies een sjabloon</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Knop</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>Bestaand bestand openen</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>Recent bestand openen</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>Zwarte achtergrond</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>Nieuw leeg</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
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
            <translation>Formulier</translation>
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
            <translation>Meer</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>Lettertype kiezen</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Tekengrootte</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>Tekengrootte wijzigen</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>Vet</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>Vetter lettertype gebruiken (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>Cursief</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>Cursief lettertype gebruiken (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Schaduw</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>2D-tekst een schaduw geven</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>Tekenbreedte</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>Breedte van de tekens wijzigen</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>Teksttype</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>Teksttype wisselen: 2D of 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>Meer kenmerken</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>Meer tekstkenmerken wijzigen</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Selecteer een object in het weergavevenster!</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Werkbalk</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>Tekst bewerken</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>Stijlkwast</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>Afbeelding of animatie exporteren</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>Opmaak kopiëren</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>Kopieert de opmaak van het geselecteerde object naar een ander object.&lt;br&gt;Dubbelklik om naar meerdere objecten te kopiëren</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>Inhoud bewerken</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>Bewerkt de inhoud van het geselecteerde object: tekst, afbeelding…</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Afbeelding exporteren</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animatie exporteren</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Selecteren</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>Objecten selecteren</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>Tekst toevoegen</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>Voegt een tekstobject toe</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>Rechthoek toevoegen</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>Voegt een rechthoek toe</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>Afgeronde rechthoek toevoegen</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>Voegt een afgeronde rechthoek toe</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>Ellips toevoegen</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>Voegt een ellips toe</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>Ster toevoegen</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>Voegt een concave veelhoek (ster) toe</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>Veelhoek toevoegen</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>Voegt een convexe veelhoek toe</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>Symboolvorm toevoegen</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>Voegt een vorm uit een symboolteken toe</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>SVG-vorm toevoegen</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>Voegt een vorm uit de SVG-bibliotheek toe</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>Vrije vorm toevoegen</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>Voegt een punt voor punt getekende vorm toe</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>SVG importeren</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>Importeert een SVG-tekening op ware grootte</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Afbeelding importeren</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>Importeert een afbeelding, geanimeerde GIF of video</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D-model importeren</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>Importeert een 3D-model</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>Boog toevoegen</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>Voegt een boog toe</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>Pijl toevoegen</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>Voegt een pijl toe</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>Kubus toevoegen</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>Voegt een kubus toe</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>Afgeronde kubus toevoegen</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>Voegt een afgeronde kubus toe</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>Bol toevoegen</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>Voegt een bol toe</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>Kegel toevoegen</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>Voegt een kegel toe</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>Cilinder toevoegen</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>Voegt een cilinder toe</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>Ring toevoegen</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>Voegt een ring toe</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>Deeltjes toevoegen</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>Voegt een deeltjessysteem toe</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>Omwentelingslichaam toevoegen</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>Voegt een omwentelingslichaam toe</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Vorm</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEKST</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Tekstvorm</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>SVG-vorm</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>Afbeelding kiezen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Afbeeldingsbestanden (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>Videobestanden (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>Heeft de video een alfakanaal?</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Bestand kiezen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-bestanden (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>Het SVG-bestand %1 kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>Het SVG-bestand %1 kon niet worden geïmporteerd.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>Het 3D-model %1 kan niet worden gelezen:
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-model</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>Het 3D-model %1 is geïmporteerd zonder deze texturen, die niet zijn gevonden:
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>Vuurwerk</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>Zon</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>Ruimte</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>Vlammen</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>Rook</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>Rook 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>Regen</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>Sneeuw</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>Deeltjes</translation>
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
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>Beel&amp;d</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>E&amp;xtra</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nieuw</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Openen</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>Recente bestanden openen</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Op&amp;slaan</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>Opslaan &amp;als</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Opslaan als pakket</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>SVG importeren</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Afbeelding importeren</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>3D-model importeren</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>Exporteren naar klembord</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Afbeelding exporteren</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animatie exporteren</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Afsluiten</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>Gebruikershandleiding</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>Online ondersteuning</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Software-update</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Over</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;Systeemtaal&gt;</translation>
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
            <translation>Licht bewerken</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Welkom bij Zelvane 3D Lettrivo!</translation>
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
            <translation>Selecteer een object om te beginnen met bewerken!</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>Be&amp;werken</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;Instellingen</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Rendergrootte</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Achtergrond</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Werkbalk</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>Tekstwerkbalk</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>Vormwerkbalk</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>Gereedschapskist</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>De taalwijziging wordt van kracht na een herstart van Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>De gebruikershandleiding kan hier niet worden geopend. Open dit bestand in een webbrowser:
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Ontwikkeld door &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

Versie :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>Over </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fout</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>Fout bij schrijven naar %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>Fout bij lezen van %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>Het document wordt opgeslagen. Probeer het opnieuw wanneer het opslaan klaar is.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>Er wordt een animatie geëxporteerd. Wacht tot het exporteren klaar is.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>Het document [%1] is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Lettrivo-bestand openen</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Lettrivo-bestand(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>Het bestand is te groot om een document te zijn: een documentbestand is ten hoogste %1 MB.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>Het document kon niet worden geopend, mogelijk is het beschadigd.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Lettrivo-bestand opslaan</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>Het document kon niet worden opgeslagen in %1.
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
            <translation>Het document kon niet worden geopend.
Wilt u het uit de lijst met recente bestanden verwijderen?</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Bezig met exporteren, even geduld!</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>Geen animatie om te exporteren!</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>De animatie is te kort!</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Exportinformatie</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Exporteren voltooid!</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Het exporteren is mislukt: %1</translation>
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
            <translation>Vormstijl opslaan</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>Vormstijl(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>Tekststijl opslaan</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>Tekststijl(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>Objectsjabloon opslaan</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>Objectsjabloon(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>Het bestand %1 kon niet worden opgeslagen.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>Eigenschappen</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Stijlen</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>Tekstmodus</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stijl</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Vorm</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>Klik om de vormstijl op het geselecteerde object toe te passen</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>Klik om de tekststijl op het geselecteerde object toe te passen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Vlak</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Afschuining</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>Objectdekking</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Ontwerp</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>Vervorming</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>As</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Richting</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>Sterkte</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>Tekstaanpassing</translation>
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
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>Letterrotatie</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>Teksteffect</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>Per letter animeren</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Vertraging</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>Vulregel</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animatie</translation>
        </message>
        <message>
            <source>Light Animation</source>
            <translation>Lichtanimatie</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Duur</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message>
            <source>°</source>
            <translation>°</translation>
        </message>
        <message>
            <source>Min Size</source>
            <translation>Min. grootte</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>Verkleinen+Vergroten</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>Verkleinen</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>Vergroten+Verkleinen</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Vergroten</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>Infaden</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>Infaden+Uitfaden</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>Uitfaden</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>Uitfaden+Infaden</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Draaien</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>Per letter draaien</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>Slingeren</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>Per letter slingeren</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>Kloppen</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>Per letter kloppen</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>Lettergolf X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>Lettergolf Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>Infaden+Uitfaden </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>Schrijfmachine</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>Letterpuls</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>Licht bewerken</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Standaard herstellen</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>Licht 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Hoek X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Hoek Y</translation>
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
            <translation>Geen</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>Sector</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>Buitenboog</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>Binnenboog</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>Boog</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>Bolling</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>Holling</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>Vaandel</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Golf</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>Vis</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Optellen</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>Trapezium</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Puls</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>Oneven</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>Niet nul</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>Positief</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>Negatief</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>Absoluut ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>Omgekeerd</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Vervagen</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Bereik</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>Richting 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>Richting 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Omlaag</translation>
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
            <translation>Kader</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Pictogram</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Selecteer een object in het weergavevenster!</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>Deze sjabloon is leeg of beschadigd, dus er is niets toegevoegd.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>Deze sjabloon is leeg of beschadigd, dus het geselecteerde object is niet vervangen.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verloop</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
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
            <translation>Achtergrondafbeelding kiezen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Afbeeldingsbestanden (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>Video kiezen</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>Videobestanden (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
