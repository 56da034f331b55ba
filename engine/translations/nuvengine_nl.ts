<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
            <source>The image %1 could not be read.</source>
            <translation>De afbeelding %1 kan niet worden gelezen.</translation>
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
        <name>NuvSvgDocument</name>
        <message>
            <source>The drawing has more than %L1 shapes, the most an import takes.</source>
            <translation>De tekening heeft meer dan %L1 vormen, het hoogste aantal dat een import aanneemt.</translation>
        </message>
        <message>
            <source>The overlapping shapes of the drawing have more than %L1 points, the most an import merges.</source>
            <translation>De overlappende vormen van de tekening hebben meer dan %L1 punten, het hoogste aantal dat een import samenvoegt.</translation>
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
