<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>NuvGradient</name>
        <message>
            <source>Gradient</source>
            <translation>Dégradé</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radial</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Add Stop</source>
            <translation>Ajouter un point</translation>
        </message>
        <message>
            <source>Remove Stop</source>
            <translation>Supprimer le point</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Stop Colour</source>
            <translation>Couleur du point</translation>
        </message>
    </context>
    <context>
        <name>NuvManipulator</name>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Image Selector</source>
            <translation>Choix de l'image</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Fichiers image (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>The image %1 could not be read.</source>
            <translation>Impossible de lire l'image %1.</translation>
        </message>
    </context>
    <context>
        <name>NuvMultiTexture</name>
        <message>
            <source>Multi-Texture</source>
            <translation>Multi-texture</translation>
        </message>
        <message>
            <source>Layer %1</source>
            <translation>Calque %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Multiply</source>
            <translation>Produit</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Addition</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Texture</source>
            <translation>Texture</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Tiling</source>
            <translation>Répétition</translation>
        </message>
        <message>
            <source>Texture Image Selector</source>
            <translation>Choix de l'image de texture</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Fichiers image (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvOgreContext</name>
        <message>
            <source>3D graphics could not be started, so the program cannot run.
It needs an X server (or XWayland) with OpenGL.

%1</source>
            <translation>Les graphismes 3D n'ont pas pu démarrer, le programme ne peut donc pas fonctionner.
Il a besoin d'un serveur X (ou de XWayland) avec OpenGL.

%1</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentation</name>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
    </context>
    <context>
        <name>NuvTextNodeEditor</name>
        <message>
            <source>Enter: done   Shift+Enter: new line   Esc: cancel</source>
            <translation>Entrée : terminer   Maj+Entrée : nouvelle ligne   Échap : annuler</translation>
        </message>
    </context>
    <context>
        <name>QComboBox</name>
        <message>
            <source>Linear</source>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>Ease In</source>
            <translation>Accélération</translation>
        </message>
        <message>
            <source>Ease Out</source>
            <translation>Décélération</translation>
        </message>
        <message>
            <source>Ease In-Out</source>
            <translation>Accélération-décélération</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Recul</translation>
        </message>
        <message>
            <source>Bounce</source>
            <translation>Rebond</translation>
        </message>
    </context>
</TS>
