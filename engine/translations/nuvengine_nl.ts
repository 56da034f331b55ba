<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name />
        <message>
            <source>at least %L1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, more than %L2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>more than %L1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 slides</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 objects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 letters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 points of letters' outlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 points of drawn outlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 crossings of drawings' outlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 key frames</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 fonts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 attributes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 elements and attributes of its text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 MB of text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remove slides or split the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remove objects or split the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remove texts or split the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>use fewer letters, or letters of simpler shapes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>simplify the drawn shapes or remove some</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>use simpler drawings, or fewer shapes that show them</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remove key frames or split the animation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>use fewer fonts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remove objects or key frames, or split the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>split it into several documents</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 s</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 GB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%L1 MB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing was pasted: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing was added: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The text was kept as it was: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing was changed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No key frame was added: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 would take longer to open than %2, or hold more than %3: split it into several documents.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>it</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvDocumentCost</name>
        <message>
            <source>%1 of it for %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 for %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>would take at least %1 to open, more than the %2 a document may take</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>would take about %1 to open, more than the %2 a document may take</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>would hold at least %1 once open, more than the %2 a document may hold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>would hold about %1 once open, more than the %2 a document may hold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2; %3: %4.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> and </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document was not opened: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvDocumentProgress</name>
        <message>
            <source>Opening Document</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading the document %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Showing the document %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message>
            <source>Waiting for the pictures and models the export shows…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvExportPlaceholders</name>
        <message>
            <source>Some pictures were exported at a lower resolution, so that they fit in memory.</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>These pictures and models could not be read and show as placeholders:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvGradient</name>
        <message>
            <source>Gradient</source>
            <translation>Verloop</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Lineair</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radiaal</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positie</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Add Stop</source>
            <translation>Kleurstop toevoegen</translation>
        </message>
        <message>
            <source>Remove Stop</source>
            <translation>Kleurstop verwijderen</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Stop Colour</source>
            <translation>Kleur van de stop</translation>
        </message>
    </context>
    <context>
        <name>NuvManipulator</name>
        <message>
            <source>&amp;Edit</source>
            <translation>Be&amp;werken</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles selecteren</translation>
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
            <source>Position %1, %2, %3</source>
            <translation>Positie %1, %2, %3</translation>
        </message>
        <message>
            <source>Rotate %1: %2°</source>
            <translation>Draaiing %1: %2°</translation>
        </message>
        <message>
            <source>Scale %1% × %2% × %3%</source>
            <translation>Schaal %1% × %2% × %3%</translation>
        </message>
        <message>
            <source>Depth %1%</source>
            <translation>Diepte %1%</translation>
        </message>
    </context>
    <context>
        <name>NuvMediaNotice</name>
        <message>
            <source>The file is not there.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It is not a file but a folder, a device or a pipe.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file is larger than the program reads for its kind.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file could not be read: it may not be yours to read.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It is not a picture the program can read, or it is damaged.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It is not a video the program can play, or it is damaged.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It is not an SVG drawing the program can read, or it is damaged.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It is a %1 file, and the program has no decoder for this kind of file.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvModel</name>
        <message>
            <source>none of its triangles has its corners at finite places</source>
            <translation>geen van de driehoeken heeft zijn hoekpunten op eindige plaatsen</translation>
        </message>
        <message>
            <source>no surfaces</source>
            <translation>geen oppervlakken</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>bestand bestaat niet</translation>
        </message>
    </context>
    <context>
        <name>NuvModelLoader</name>
        <message>
            <source>The 3D model could not be read: %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvModelProgress</name>
        <message>
            <source>Reading 3D Models</source>
            <translation>3D-modellen lezen</translation>
        </message>
        <message>
            <source>Reading the 3D model %1…</source>
            <translation>Het 3D-model %1 wordt gelezen…</translation>
        </message>
        <message>
            <source>Reading %1 3D models…</source>
            <translation>%1 3D-modellen worden gelezen…</translation>
        </message>
    </context>
    <context>
        <name>NuvModelReader</name>
        <message>
            <source>the reading was cancelled</source>
            <translation>het lezen is geannuleerd</translation>
        </message>
        <message>
            <source>the model reader %1 is not installed beside the program</source>
            <translation>de modellezer %1 is niet naast het programma geïnstalleerd</translation>
        </message>
        <message>
            <source>the model reader could not be started (%1)</source>
            <translation>de modellezer kon niet worden gestart (%1)</translation>
        </message>
        <message>
            <source>the model library found no end to it within %1 seconds</source>
            <translation>de modelbibliotheek kwam er in %1 seconden niet doorheen</translation>
        </message>
        <message>
            <source>the model is larger than the %1 MB the program takes</source>
            <translation>het model is groter dan de %1 MB die het programma aanneemt</translation>
        </message>
        <message>
            <source>the model library crashed (%1)</source>
            <translation>de modelbibliotheek is vastgelopen (%1)</translation>
        </message>
        <message>
            <source>the model library needs more than %1 MB of memory for it</source>
            <translation>de modelbibliotheek heeft er meer dan %1 MB geheugen voor nodig</translation>
        </message>
        <message>
            <source>the model reader failed (exit code %1)</source>
            <translation>de modellezer is mislukt (afsluitcode %1)</translation>
        </message>
    </context>
    <context>
        <name>NuvModelSetup</name>
        <message>
            <source>Import 3D Model</source>
            <translation>3D-model importeren</translation>
        </message>
        <message>
            <source>Browse...</source>
            <translation>Bladeren...</translation>
        </message>
        <message>
            <source>File:</source>
            <translation>Bestand:</translation>
        </message>
        <message>
            <source>Keep its own size</source>
            <translation>Eigen grootte behouden</translation>
        </message>
        <message>
            <source>Fit to the object's size</source>
            <translation>Aanpassen aan de objectgrootte</translation>
        </message>
        <message>
            <source>Fit and centre</source>
            <translation>Aanpassen en centreren</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Grootte:</translation>
        </message>
        <message>
            <source>3D Model Files (*.obj *.stl *.ply *.gltf *.glb *.3ds *.fbx *.dae *.off)</source>
            <translation>3D-modelbestanden (*.obj *.stl *.ply *.gltf *.glb *.3ds *.fbx *.dae *.off)</translation>
        </message>
        <message>
            <source>3D Model Selector</source>
            <translation>3D-model kiezen</translation>
        </message>
    </context>
    <context>
        <name>NuvMultiTexture</name>
        <message>
            <source>Multi-Texture</source>
            <translation>Multitextuur</translation>
        </message>
        <message>
            <source>Layer %1</source>
            <translation>Laag %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Multiply</source>
            <translation>Vermenigvuldigen</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Optellen</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alfa</translation>
        </message>
        <message>
            <source>Texture</source>
            <translation>Textuur</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Tiling</source>
            <translation>Tegels</translation>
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
        <name>NuvOgreContext</name>
        <message>
            <source>3D graphics could not be started, so the program cannot run.
It needs an X server (or XWayland) with OpenGL.

%1</source>
            <translation>De 3D-graphics konden niet worden gestart, dus het programma kan niet werken.
Het heeft een X-server (of XWayland) met OpenGL nodig.

%1</translation>
        </message>
    </context>
    <context>
        <name>NuvOutlineCrossings</name>
        <message>
            <source>The outline crosses itself more than %L1 times, the most a shape may.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvPaths</name>
        <message>
            <source>The settings file %1 could not be read, so it was moved to %2. The program starts with its default settings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings file %1 could not be read, and it could not be moved aside (%2). The program starts with its default settings.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvPickedMedia</name>
        <message>
            <source>Reading a Picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading the picture %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The image %1 could not be read.</source>
            <translation>De afbeelding %1 kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>Reading a Video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading the video %1…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The video %1 could not be played.</source>
            <translation>De video %1 kan niet worden afgespeeld.</translation>
        </message>
    </context>
    <context>
        <name>NuvPicture</name>
        <message>
            <source>The picture has more than %1 million pixels (the frames of an animation counted together), the most a picture may have.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The picture's data asks for far more decoding than any real picture of its size: more scans, longer runs or larger pictures inside it than its header says, or far more data before its pixels.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvPictureReader</name>
        <message>
            <source>Decoding the picture takes more than the program allows for one picture (%1 seconds of processing, %2 MB of memory).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The picture reader %1 is not installed beside the program.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvPolygonDesign</name>
        <message>
            <source>Polygon Design</source>
            <translation>Veelhoekontwerp</translation>
        </message>
        <message>
            <source>Click to add points, drag a point to move it, right-click to remove it; double-click closes the polygon.</source>
            <translation>Klik om punten toe te voegen, sleep een punt om het te verplaatsen, klik met rechts om het te verwijderen; dubbelklikken sluit de veelhoek.</translation>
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
            <source>Snap to grid</source>
            <translation>Uitlijnen op raster</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Draw the profile of the solid to the right of the axis</source>
            <translation>Teken het profiel van het lichaam rechts van de as</translation>
        </message>
        <message>
            <source>Draw the outline of the shape</source>
            <translation>Teken de omtrek van de vorm</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentation</name>
        <message>
            <source>Untitled</source>
            <translation>Naamloos</translation>
        </message>
    </context>
    <context>
        <name>NuvPrompt</name>
        <message>
            <source>The output folder could not be opened here. What was written is at:
%1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvShapeElement</name>
        <message>
            <source>The outline has more than %L1 points, the most a shape may have.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The profile has more than %L1 points, the most a profile turned in %L2 steps may have.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvSvgDocument</name>
        <message>
            <source>The drawing has %L1 elements, more than the %L2 an import reads: join its shapes or remove some of its layers.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The shapes of the drawing have %L1 points once their curves are cut into steps, more than the %L2 an import takes: simplify its curves or remove some of its layers.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The overlapping shapes of the drawing have more than %L1 points, the most an import merges.</source>
            <translation>De overlappende vormen van de tekening hebben meer dan %L1 punten, het hoogste aantal dat een import samenvoegt.</translation>
        </message>
        <message>
            <source>The outline of the drawing has %L1 separate parts, more than the %L2 a shape takes: join its small parts or remove some of them.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvSvgPicture</name>
        <message>
            <source>The drawing holds pictures of more than %1 million pixels together, the most a picture may have.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing names pictures in other files, which are left out: only the pictures the drawing holds itself are shown.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NuvTextNodeEditor</name>
        <message>
            <source>Enter: done   Shift+Enter: new line   Esc: cancel</source>
            <translation>Enter: klaar   Shift+Enter: nieuwe regel   Esc: annuleren</translation>
        </message>
    </context>
    <context>
        <name>QComboBox</name>
        <message>
            <source>Linear</source>
            <translation>Lineair</translation>
        </message>
        <message>
            <source>Ease In</source>
            <translation>Versnellen</translation>
        </message>
        <message>
            <source>Ease Out</source>
            <translation>Vertragen</translation>
        </message>
        <message>
            <source>Ease In-Out</source>
            <translation>Versnellen en vertragen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terugveren</translation>
        </message>
        <message>
            <source>Bounce</source>
            <translation>Stuiteren</translation>
        </message>
    </context>
</TS>
