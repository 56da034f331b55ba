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
        <name>NuvPresentation</name>
        <message>
            <source>Untitled</source>
            <translation>Naamloos</translation>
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
