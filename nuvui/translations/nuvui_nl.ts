<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>Kleur opnemen</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>Textuur</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>Meerdere texturen gebruiken</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Themakleuren</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>Standaardkleuren</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparantie</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>Andere kleur</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Geen kleur</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alfa</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verloop</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>Multitextuur</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>Mengen</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>Achterkant verbergen</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflectie</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegelen</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Plaatsing</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animatie</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>Naar ander kopiëren</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>Op zijkant toepassen</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>Naar zijkant kopiëren</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>Op afschuining toepassen</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>Naar afschuining kopiëren</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>Op vorm toepassen</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>Naar vorm kopiëren</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>Op vulling toepassen</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>Naar vulling kopiëren</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>Op omtrek toepassen</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>Naar omtrek kopiëren</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>Op tekst toepassen</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>Naar tekst kopiëren</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>Textuurafbeelding kiezen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Afbeeldingsbestanden (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>Dynamische achtergrond instellen</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>Textuur 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflectie</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegelen</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Plaatsing</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animatie</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>Textuur 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>Gebruik minstens één groep!</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>Selecteer een afbeelding!</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Achtergrondafbeelding kiezen</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Afbeeldingsbestanden (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>Afschuiningsprofielen</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>Afschuiningshoogte</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>Ronde afschuining</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflectie</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Afstand</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Vervagen</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breedte</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hoogte</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Framesnelheid</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Compressieformaat</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;Meer codecs downloaden&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>Afbeeldingenreeks</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Uitvoermap openen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Bezig met exporteren, even geduld!</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>Afbeeldingsbestand opslaan</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Videobestand opslaan</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>Reeksbestand opslaan</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>De afbeelding kon niet naar %1 worden geschreven.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>De afbeelding kon niet naar %1 worden geschreven.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>Afbeelding geëxporteerd!</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>Er is geen frame opgenomen: de weergave is tijdens de opname niet opnieuw getekend.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>Het exporteren is mislukt: %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>Export geslaagd!</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>Er loopt nog een export.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>De exportgrootte of framesnelheid is ongeldig.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>Exporteren naar Flash wordt niet ondersteund. Kies een ander exporttype.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>Het videobestand "%1" kon niet volledig worden geschreven.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>De animatie is te groot voor een GIF met één palet. Kies een kleinere grootte, minder frames of de GIF van hoge kwaliteit.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>De video-encoder accepteert geen frames meer; "%1" is onvolledig.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>De exportgrootte is te groot voor een GIF.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>Kon "%1" niet schrijven.</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>Kon "%1" niet schrijven: %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>De afbeelding kan niet als %1 worden geschreven.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>Presentatie-opmaak</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>Paginaformaat</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Stand</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Staand</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Liggend</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breedte</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hoogte</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Rendergrootte instellen</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Volledig scherm</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>Nieuwe presentatie</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>Presentatiesjabloon</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leeg</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>Kies een soort presentatiesjabloon</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>Kies een presentatiesjabloon</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>Dialoogvenster</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profiel</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breedte:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hoogte:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Grootte:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolutie:</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>Pixelverhouding:</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>Beeldverhouding corrigeren</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>De maximale resolutie hangt af van de mogelijkheden van de grafische kaart (3D-rendering)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>Amerikaans standaardpapier</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>Letter-papier</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>Legal-papier</translation>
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
            <translation>Internationaal standaardpapier</translation>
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
            <translation>Japanse briefkaart</translation>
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
            <translation>Liggend, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>Liggend, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>Liggend, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>Liggend, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>Staand, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>Staand, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>Staand, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>Staand, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, Staand</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, Staand</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, Staand</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, Staand</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, Liggend</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, Liggend</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, Liggend</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, Liggend</translation>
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
            <translation>Middelgrote rechthoek, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>Rechthoek, 180x50</translation>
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
            <translation>Brede staande rechthoek, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>Mobiel apparaat</translation>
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
            <translation>NTSC DV breedbeeld</translation>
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
            <translation>NTSC D1 breedbeeld</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 vierkante pixel</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 breedbeeld vierkante pixel</translation>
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
            <translation>PAL D1/DV breedbeeld</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV vierkante pixel</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV breedbeeld vierkante pixel</translation>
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
            <translation>Cineon halve grootte</translation>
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
            <translation>Vierkante pixel</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 standaard(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC breedbeeld(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL breedbeeld(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 anamorf(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>Anamorf 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Rendergrootte instellen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>SVG-vorm</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>SVG-type</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>SVG-bestand openen</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Bestand kiezen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-bestanden (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>SVG-typen</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>Vorm invoegen</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>Invoegen uit bestand</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Bestand kiezen</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>SVG-bestanden (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>Dialoogvenster</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>Opslaglocatie</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Uitvoermap openen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Opslaan als pakket</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>Pakket opslaan</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>De map %1 bestaat al.
Wilt u het pakket erin opslaan? Bestanden die er al in staan blijven behouden.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>Het pakket is opgeslagen in %1, maar deze bestanden ontbreken erin; de kopie van het document houdt hun oude paden:
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>Het pakket is opgeslagen in %1. Bestanden die al in de map stonden zijn behouden; deze zijn onder nieuwe namen geschreven:
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>De pakketmap %1 kon niet worden aangemaakt.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>Het pakket kon niet worden opgeslagen: het document %1 kon niet worden geschreven.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>"%1" is geen soort media die het pakket bevat</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>het pad leidt buiten de mediamap</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>niet gevonden</translation>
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
            <translation>kon niet worden gekopieerd</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>kon niet worden geschreven</translation>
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
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Tekstvorm</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>De vormenlijst %1 kon niet worden opgeslagen.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>Vorm toevoegen</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>Vorm bewerken</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>Vorm verwijderen</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>Vormtypen</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Stijlprofielen</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>Skybox-achtergrond instellen</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Lucht</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animatie</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Plaatsing</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Reflectie</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegelen</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Vloer</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>Diasjabloon</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>3D-model</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>Grafiek en tabel</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>Beeldwand</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>Navigatie</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leeg</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>Contourbreedte (2D-tekst)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>Tekstdiepte (3D-tekst)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>Tekenafstand</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>Regelafstand</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>Tekstrichting</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Liggend</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Staand</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>Horizontale uitlijning</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Midden</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>Verdeeld</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>Verticale uitlijning</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Boven</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>Onderstrepen</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>Trekt een lijn onder de tekst (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>Doorhalen</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>Trekt een lijn door de tekst</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>Superscript</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>Tekst kleiner en hoger dan de gewone tekst</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>Subscript</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>Tekst kleiner en lager dan de gewone tekst</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Opsommingsteken</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>Opsommingsteken kiezen</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>Tekstvorm</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>Type tekstvorm</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Stijlprofielen</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>Textuuranimatie</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Draaien</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Schuif</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>Geen animatie</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Schuif horizontaal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Schuif verticaal ½</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Schaal horizontaal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Schaal verticaal ½</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>Textuur</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>Textuurtransformatie</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Schuif</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Draaien</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Sjabloon</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>Geen transformatie</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Schuif horizontaal ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Schuif verticaal ½</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>90 graden draaien</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Schaal horizontaal ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Schaal verticaal ½</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>Standaard</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grijs</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>Top</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>Aanzicht</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>Stroom</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Mediaan</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Moduul</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>Oorsprong</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>Techniek</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>Stedelijk</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>Themaprofielen</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>Themafout!</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>De thema's konden niet worden opgeslagen.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>Dit thema hoort bij het programma en kan niet worden verwijderd!</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>Dit thema verwijderen?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>Thema verwijderen</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>Deze themanaam bestaat al!</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>Thema instellen</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>Tekst/achtergrond - donkere kleur 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>Tekst/achtergrond - lichte kleur 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>Tekst/achtergrond - donkere kleur 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>Tekst/achtergrond - lichte kleur 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>Accentkleur 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>Accentkleur 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>Accentkleur 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>Accentkleur 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>Accentkleur 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>Accentkleur 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>Voer de themanaam in!</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breedte</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hoogte</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Diepte</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>Positie</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Draaien</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Schalen</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>Rotatie in Euler-hoeken</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>Dialoogvenster</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>Abonneer u op onze nieuwsbrief per e-mail.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>Abonneren</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>Nee, bedankt</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>Voer een geldig e-mailadres in!</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>Gat</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rechthoek</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>Afgeronde rechthoek</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>Afrondingsstraal</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>Linksboven</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>Rechtsboven</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>Rechtsonder</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>Linksonder</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellips</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>Boog</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>Beginhoek</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>Boogbreedte</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>Concave veelhoek</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>Aantal zijden</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>Binnendiameter</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>Convexe veelhoek</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Pijl</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>Breedte van de punt</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>Hoogte van de punt</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>Tweezijdig</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Kromming</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Stand</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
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
            <source>Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Ring</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Straal</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>Afgeronde kubus</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Afschuining</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>Cilinder</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>Kegel</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>Geen eigenschappen</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation>-eigenschappen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
    </context>
</TS>
