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
            <translation type="unfinished" />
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
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation type="unfinished" />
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
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Path</source>
            <translation>Opslaglocatie</translation>
        </message>
        <message>
            <source>...</source>
            <translation type="unfinished" />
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
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>De map %1 bestaat al.
Wilt u het pakket erin opslaan? Bestanden die er al in staan blijven behouden.</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>De pakketmap %1 kon niet worden aangemaakt.</translation>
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
            <source>could not be copied</source>
            <translation>kon niet worden gekopieerd</translation>
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>Het pakket kon niet worden opgeslagen: het document %1 kon niet worden geschreven.
%2</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>kon niet worden geschreven</translation>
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
            <translation type="unfinished" />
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
            <translation type="unfinished" />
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
            <translation type="unfinished" />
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
</TS>
