<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>HoxAnimator</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Position actuelle</translation>
        </message>
        <message>
            <source>Timeline Length</source>
            <translation>Durée de la chronologie</translation>
        </message>
        <message>
            <source>Select animation type</source>
            <translation>Choisir le type d'animation</translation>
        </message>
        <message>
            <source>Node Ani</source>
            <translation>Anim. objet</translation>
        </message>
        <message>
            <source>Camera Ani</source>
            <translation>Anim. caméra</translation>
        </message>
        <message>
            <source>Light1 Ani</source>
            <translation>Anim. lumière 1</translation>
        </message>
        <message>
            <source>Light2 Ani</source>
            <translation>Anim. lumière 2</translation>
        </message>
        <message>
            <source>Light3 Ani</source>
            <translation>Anim. lumière 3</translation>
        </message>
        <message>
            <source>Scene Ani</source>
            <translation>Anim. scène</translation>
        </message>
        <message>
            <source>Select Node</source>
            <translation>Choisir l'objet</translation>
        </message>
        <message>
            <source>Node Animation Speed</source>
            <translation>Vitesse de l'animation</translation>
        </message>
        <message>
            <source>Node Animation Loop</source>
            <translation>Répétitions de l'animation</translation>
        </message>
        <message>
            <source>Auto Add Keyframe</source>
            <translation>Image clé automatique</translation>
        </message>
        <message>
            <source>Add Keyframe</source>
            <translation>Ajouter une image clé</translation>
        </message>
        <message>
            <source>Remove Keyframe</source>
            <translation>Supprimer l'image clé</translation>
        </message>
        <message>
            <source>Remove Attribute of Keyframe</source>
            <translation>Supprimer une valeur de l'image clé</translation>
        </message>
        <message>
            <source>Remove All Keyframes</source>
            <translation>Supprimer toutes les images clés</translation>
        </message>
        <message>
            <source>Prev Keyframe</source>
            <translation>Image clé précédente</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Next Keyframe</source>
            <translation>Image clé suivante</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Taille du rendu</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exporter une animation</translation>
        </message>
        <message>
            <source>Do you want scale the animation?</source>
            <translation>Voulez-vous étirer l'animation ?</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Couleur spéculaire</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Shape fill color</source>
            <translation>Couleur de remplissage de la forme</translation>
        </message>
        <message>
            <source>Shape bevel color</source>
            <translation>Couleur du biseau de la forme</translation>
        </message>
        <message>
            <source>Shape distort intensity</source>
            <translation>Intensité de déformation de la forme</translation>
        </message>
        <message>
            <source>Text fill color</source>
            <translation>Couleur de remplissage du texte</translation>
        </message>
        <message>
            <source>Text bevel color</source>
            <translation>Couleur du biseau du texte</translation>
        </message>
        <message>
            <source>Text distort intensity</source>
            <translation>Intensité de déformation du texte</translation>
        </message>
        <message>
            <source>Text effect value</source>
            <translation>Valeur de l'effet de texte</translation>
        </message>
        <message>
            <source>Text position</source>
            <translation>Position du texte</translation>
        </message>
        <message>
            <source>Text angle</source>
            <translation>Angle du texte</translation>
        </message>
        <message>
            <source>Text letter rotate</source>
            <translation>Rotation des lettres</translation>
        </message>
        <message>
            <source>Set camera keyframe value</source>
            <translation>Régler l'image clé de la caméra</translation>
        </message>
        <message>
            <source>Set light keyframe value</source>
            <translation>Régler l'image clé de la lumière</translation>
        </message>
        <message>
            <source>Set scene keyframe value</source>
            <translation>Régler l'image clé de la scène</translation>
        </message>
        <message>
            <source>Loop Time Setup</source>
            <translation>Nombre de répétitions</translation>
        </message>
        <message>
            <source>Loop Time(0 is always):</source>
            <translation>Répétitions (0 : sans fin) :</translation>
        </message>
        <message>
            <source>Are you sure delete all keyframes?</source>
            <translation>Voulez-vous vraiment supprimer toutes les images clés ?</translation>
        </message>
        <message>
            <source>Set Keyframe Value</source>
            <translation>Régler la valeur de l'image clé</translation>
        </message>
        <message>
            <source>Copy Keyframe</source>
            <translation>Copier l'image clé</translation>
        </message>
        <message>
            <source>Paste Keyframe</source>
            <translation>Coller dans l'image clé</translation>
        </message>
    </context>
    <context>
        <name>HoxCameraProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Camera properties</source>
            <translation>Propriétés de la caméra</translation>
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
            <translation>Rotation</translation>
        </message>
    </context>
    <context>
        <name>HoxExportAnimation</name>
        <message>
            <source>Export Animation</source>
            <translation>Exporter une animation</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Qualité de l'anticrénelage</translation>
        </message>
        <message>
            <source>Export Size</source>
            <translation>Taille d'exportation</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Fréquence d'images</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Arrière-plan transparent</translation>
        </message>
        <message>
            <source>Real Time Rendering</source>
            <translation>Rendu en temps réel</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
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
            <translation>Séquence d'images</translation>
        </message>
        <message>
            <source>Video Compression</source>
            <translation>Compression vidéo</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Format de compression</translation>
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
            <translation>Qualité GIF</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Basse</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Haute</translation>
        </message>
        <message>
            <source>Loop Times</source>
            <translation>Nombre de boucles</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ouvrir le dossier de sortie</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it or lower the frame rate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA matériel : captures d'écran</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA logiciel : haute qualité</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Computer 10</source>
            <translation>Ordinateur 10</translation>
        </message>
        <message>
            <source>Computer 15</source>
            <translation>Ordinateur 15</translation>
        </message>
        <message>
            <source>Computer 20</source>
            <translation>Ordinateur 20</translation>
        </message>
        <message>
            <source>Computer 50</source>
            <translation>Ordinateur 50</translation>
        </message>
        <message>
            <source>Computer 60</source>
            <translation>Ordinateur 60</translation>
        </message>
        <message>
            <source>Flash Quality</source>
            <translation>Qualité Flash</translation>
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA logiciel : dépend des capacités de votre carte graphique, à utiliser avec prudence !</translation>
        </message>
        <message>
            <source>Can't export more than %1 frames with Flash file.</source>
            <translation>Impossible d'exporter plus de %1 images dans un fichier Flash.</translation>
        </message>
        <message>
            <source>Can't export so much content with Flash file, please reduce export dimension or length.</source>
            <translation>Impossible d'exporter autant de contenu dans un fichier Flash, réduisez la taille ou la durée.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>%1 images of this sequence already exist, such as %2.
Do you want to replace them?</source>
            <translation>%1 images de cette séquence existent déjà, par exemple %2.
Voulez-vous les remplacer ?</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Enregistrer la vidéo</translation>
        </message>
        <message>
            <source>Save Flash File</source>
            <translation>Enregistrer le fichier Flash</translation>
        </message>
        <message>
            <source>Save GIF File</source>
            <translation>Enregistrer le fichier GIF</translation>
        </message>
        <message>
            <source>Save Image Sequence</source>
            <translation>Enregistrer la séquence d'images</translation>
        </message>
    </context>
    <context>
        <name>HoxLightProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Light properties</source>
            <translation>Propriétés de la lumière</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Angle X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Angle Y</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Specular color</source>
            <translation>Couleur spéculaire</translation>
        </message>
    </context>
    <context>
        <name>HoxSceneProperty</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Scene properties</source>
            <translation>Propriétés de la scène</translation>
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
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
    </context>
    <context>
        <name>KvtExportImage</name>
        <message>
            <source>Export Image</source>
            <translation>Exporter une image</translation>
        </message>
        <message>
            <source>Antialiasing Quality</source>
            <translation>Qualité de l'anticrénelage</translation>
        </message>
        <message>
            <source>Hardware AA:make screengrabs</source>
            <translation>AA matériel : captures d'écran</translation>
        </message>
        <message>
            <source>Software AA:high quality</source>
            <translation>AA logiciel : haute qualité</translation>
        </message>
        <message>
            <source>Save Region</source>
            <translation>Zone à enregistrer</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Taille de l'image</translation>
        </message>
        <message>
            <source>0X0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Transparent Background</source>
            <translation>Arrière-plan transparent</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ouvrir le dossier de sortie</translation>
        </message>
        <message>
            <source>PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</source>
            <translation>PNG(avec canal alpha)(*.png);;JPG (*.jpg);;Tiff(avec canal alpha)(*.tiff);;TGA(avec canal alpha)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)</translation>
        </message>
        <message>
            <source>Rendering the preview…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software AA:Depend on the capability of your graphic card, please careful use!</source>
            <translation>AA logiciel : dépend des capacités de votre carte graphique, à utiliser avec prudence !</translation>
        </message>
        <message>
            <source>The save region may export empty image, continue?</source>
            <translation>La zone à enregistrer risque de donner une image vide, continuer ?</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Informations d'exportation</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Exportation terminée !</translation>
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
            <translation>Impossible d'écrire l'image dans %1.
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
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>Stroke Color</source>
            <translation>Couleur du contour</translation>
        </message>
        <message>
            <source>Text Bevel</source>
            <translation>Biseau du texte</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformer</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Couleur de remplissage</translation>
        </message>
        <message>
            <source>Bevel Color</source>
            <translation>Couleur du biseau</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Biseau</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>Arrange</source>
            <translation>Disposer</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Align Horizontal</source>
            <translation>Aligner horizontalement</translation>
        </message>
        <message>
            <source>Align Vertical</source>
            <translation>Aligner verticalement</translation>
        </message>
        <message>
            <source>Align Depth</source>
            <translation>Aligner en profondeur</translation>
        </message>
        <message>
            <source>Same Size</source>
            <translation>Même taille</translation>
        </message>
        <message>
            <source>Same Position</source>
            <translation>Même position</translation>
        </message>
        <message>
            <source>Same Rotation</source>
            <translation>Même rotation</translation>
        </message>
        <message>
            <source>Same Scale</source>
            <translation>Même échelle</translation>
        </message>
        <message>
            <source>Distribute Circle</source>
            <translation>Répartir en cercle</translation>
        </message>
        <message>
            <source>Distribute Horizontal</source>
            <translation>Répartir horizontalement</translation>
        </message>
        <message>
            <source>Distribute Vertical</source>
            <translation>Répartir verticalement</translation>
        </message>
        <message>
            <source>Distribute Depth</source>
            <translation>Répartir en profondeur</translation>
        </message>
        <message>
            <source>Reset Position</source>
            <translation>Réinitialiser la position</translation>
        </message>
        <message>
            <source>Reset Rotation</source>
            <translation>Réinitialiser la rotation</translation>
        </message>
        <message>
            <source>Reset Scale</source>
            <translation>Réinitialiser l'échelle</translation>
        </message>
        <message>
            <source>Change node size, position, rotation and scale</source>
            <translation>Modifier la taille, la position, la rotation et l'échelle de l'objet</translation>
        </message>
        <message>
            <source>Shape Fill</source>
            <translation>Remplissage de la forme</translation>
        </message>
        <message>
            <source>Change shape's fill color, texture, alpha, texture transform and texture animation</source>
            <translation>Modifier la couleur, la texture, l'opacité, la transformation et l'animation de texture du remplissage de la forme</translation>
        </message>
        <message>
            <source>Shape Side</source>
            <translation>Côté de la forme</translation>
        </message>
        <message>
            <source>Change shape's side color, texture, alpha, texture transform and texture animation</source>
            <translation>Modifier la couleur, la texture, l'opacité, la transformation et l'animation de texture du côté de la forme</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Effets</translation>
        </message>
        <message>
            <source>Change shape bevel type, bevel height, round bevel</source>
            <translation>Modifier le type, la hauteur et l'arrondi du biseau de la forme</translation>
        </message>
        <message>
            <source>Shape Type</source>
            <translation>Type de forme</translation>
        </message>
        <message>
            <source>Change shape type, such as rectangle, circle..</source>
            <translation>Changer le type de forme : rectangle, cercle…</translation>
        </message>
        <message>
            <source>Change shape properties, size of polygon edge..</source>
            <translation>Modifier les propriétés de la forme : nombre de côtés du polygone…</translation>
        </message>
        <message>
            <source>Change 3D text bevel type, bevel height, round bevel</source>
            <translation>Modifier le type, la hauteur et l'arrondi du biseau du texte 3D</translation>
        </message>
        <message>
            <source>Outline Color</source>
            <translation>Couleur du contour</translation>
        </message>
        <message>
            <source>Change text's outline color, texture, alpha, texture transform and texture animation</source>
            <translation>Modifier la couleur, la texture, l'opacité, la transformation et l'animation de texture du contour du texte</translation>
        </message>
        <message>
            <source>Change text's color, texture, alpha, texture transform and texture animation</source>
            <translation>Modifier la couleur, la texture, l'opacité, la transformation et l'animation de texture du texte</translation>
        </message>
        <message>
            <source>Change node reflection</source>
            <translation>Modifier le reflet de l'objet</translation>
        </message>
        <message>
            <source>Change background,select color, gradient, image, skybox, dynamic texture or video</source>
            <translation>Changer l'arrière-plan : couleur, dégradé, image, ciel, texture dynamique ou vidéo</translation>
        </message>
        <message>
            <source>Arrange node size, position, rotation, scale..</source>
            <translation>Disposer les objets : taille, position, rotation, échelle…</translation>
        </message>
    </context>
    <context>
        <name>KvtSoftUpdate</name>
        <message>
            <source>Software Update</source>
            <translation>Mise à jour du logiciel</translation>
        </message>
        <message>
            <source>Current Version:                                         New Version:</source>
            <translation>Version actuelle :                                         Nouvelle version :</translation>
        </message>
        <message>
            <source>Download Status: 0%</source>
            <translation>État du téléchargement : 0%</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Don't need update</source>
            <translation>Aucune mise à jour nécessaire</translation>
        </message>
        <message>
            <source>Download Status: %1%</source>
            <translation>État du téléchargement : %1%</translation>
        </message>
        <message>
            <source>Download Status: error</source>
            <translation>État du téléchargement : erreur</translation>
        </message>
    </context>
    <context>
        <name>KvtStatusbar</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Zelvane 3D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size</source>
            <translation>Taille du rendu</translation>
        </message>
        <message>
            <source>1920*1080</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Bienvenue dans Zelvane 3D Lettrivo !</translation>
        </message>
    </context>
    <context>
        <name>KvtTemplate</name>
        <message>
            <source>Tovra Template</source>
            <translation>Modèles Tovra</translation>
        </message>
        <message>
            <source>Please select template</source>
            <translation>Veuillez choisir un modèle</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Bouton</translation>
        </message>
        <message>
            <source>Open Existing File</source>
            <translation>Ouvrir un fichier existant</translation>
        </message>
        <message>
            <source>Open Recent File</source>
            <translation>Ouvrir un fichier récent</translation>
        </message>
        <message>
            <source>Black Background</source>
            <translation>Arrière-plan noir</translation>
        </message>
        <message>
            <source>New Blank</source>
            <translation>Nouveau vierge</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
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
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>B</source>
            <translation>G</translation>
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
            <translation>O</translation>
        </message>
        <message>
            <source>2D/3D</source>
            <translation>2D/3D</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Select font</source>
            <translation>Choisir la police</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>Change font size</source>
            <translation>Modifier la taille de police</translation>
        </message>
        <message>
            <source>Font Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Change to a heavier font(Ctrl+B)</source>
            <translation>Passer en caractères gras (Ctrl+B)</translation>
        </message>
        <message>
            <source>Font Italic</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>Change to a italic font(Ctrl+I)</source>
            <translation>Passer en italique (Ctrl+I)</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Ombre</translation>
        </message>
        <message>
            <source>Change 2D text have shadow</source>
            <translation>Donner une ombre au texte 2D</translation>
        </message>
        <message>
            <source>Font Size Rate</source>
            <translation>Proportion de la police</translation>
        </message>
        <message>
            <source>Change font size rate</source>
            <translation>Modifier la proportion des caractères</translation>
        </message>
        <message>
            <source>Text Type</source>
            <translation>Type de texte</translation>
        </message>
        <message>
            <source>Change text type, switch 2D/3D</source>
            <translation>Changer le type de texte, 2D ou 3D</translation>
        </message>
        <message>
            <source>More Attribute</source>
            <translation>Autres attributs</translation>
        </message>
        <message>
            <source>Change more text attribute</source>
            <translation>Modifier d'autres attributs du texte</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Veuillez sélectionner un objet dans la fenêtre de rendu !</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
        <message>
            <source>Edit Text</source>
            <translation>Modifier le texte</translation>
        </message>
        <message>
            <source>Style Brush</source>
            <translation>Pinceau de style</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export image or animation</source>
            <translation>Exporter une image ou une animation</translation>
        </message>
        <message>
            <source>Format Brush</source>
            <translation>Pinceau de format</translation>
        </message>
        <message>
            <source>Copy selected node format to another node.&lt;br&gt;double click can copy to multi-nodes</source>
            <translation>Copie le format de l'objet sélectionné sur un autre objet.&lt;br&gt;Un double-clic le copie sur plusieurs objets</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <translation>Modifier le contenu</translation>
        </message>
        <message>
            <source>Edit the content of selected node, edit text,image...</source>
            <translation>Modifie le contenu de l'objet sélectionné : texte, image…</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Exporter une image</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exporter une animation</translation>
        </message>
    </context>
    <context>
        <name>KvtToolbox</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Select node mode</source>
            <translation>Mode de sélection d'objets</translation>
        </message>
        <message>
            <source>Add Text</source>
            <translation>Ajouter un texte</translation>
        </message>
        <message>
            <source>Add text node</source>
            <translation>Ajoute un objet texte</translation>
        </message>
        <message>
            <source>Add Rect</source>
            <translation>Ajouter un rectangle</translation>
        </message>
        <message>
            <source>Add rectangle node</source>
            <translation>Ajoute un rectangle</translation>
        </message>
        <message>
            <source>Add RoundRect</source>
            <translation>Ajouter un rectangle arrondi</translation>
        </message>
        <message>
            <source>Add round rectangle node</source>
            <translation>Ajoute un rectangle arrondi</translation>
        </message>
        <message>
            <source>Add Ellipse</source>
            <translation>Ajouter une ellipse</translation>
        </message>
        <message>
            <source>Add ellipse node</source>
            <translation>Ajoute une ellipse</translation>
        </message>
        <message>
            <source>Add Concave Polygon</source>
            <translation>Ajouter une étoile</translation>
        </message>
        <message>
            <source>Add concave polygon node</source>
            <translation>Ajoute un polygone concave (étoile)</translation>
        </message>
        <message>
            <source>Add Convex Polygon</source>
            <translation>Ajouter un polygone</translation>
        </message>
        <message>
            <source>Add convex polygon node</source>
            <translation>Ajoute un polygone convexe</translation>
        </message>
        <message>
            <source>Add Text Shape</source>
            <translation>Ajouter une forme de symbole</translation>
        </message>
        <message>
            <source>Add text shape node</source>
            <translation>Ajoute une forme tirée d'un caractère de symbole</translation>
        </message>
        <message>
            <source>Add SVG Shape</source>
            <translation>Ajouter une forme SVG</translation>
        </message>
        <message>
            <source>Add svg shape node</source>
            <translation>Ajoute une forme de la bibliothèque SVG</translation>
        </message>
        <message>
            <source>Add Freehand Shape</source>
            <translation>Ajouter une forme libre</translation>
        </message>
        <message>
            <source>Add freehand shape node</source>
            <translation>Ajoute une forme dessinée point par point</translation>
        </message>
        <message>
            <source>Import Svg</source>
            <translation>Importer un SVG</translation>
        </message>
        <message>
            <source>Import svg node</source>
            <translation>Importe un dessin SVG à sa taille</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Importer une image</translation>
        </message>
        <message>
            <source>Import image node</source>
            <translation>Importe une image, un GIF animé ou une vidéo</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Importer un modèle 3D</translation>
        </message>
        <message>
            <source>Import 3d model node</source>
            <translation>Importe un modèle 3D</translation>
        </message>
        <message>
            <source>Add Arc</source>
            <translation>Ajouter un arc</translation>
        </message>
        <message>
            <source>Add arc node</source>
            <translation>Ajoute un arc</translation>
        </message>
        <message>
            <source>Add Arrow</source>
            <translation>Ajouter une flèche</translation>
        </message>
        <message>
            <source>Add arrow node</source>
            <translation>Ajoute une flèche</translation>
        </message>
        <message>
            <source>Add Cube</source>
            <translation>Ajouter un cube</translation>
        </message>
        <message>
            <source>Add cube node</source>
            <translation>Ajoute un cube</translation>
        </message>
        <message>
            <source>Add Roundcube</source>
            <translation>Ajouter un cube arrondi</translation>
        </message>
        <message>
            <source>Add round cube node</source>
            <translation>Ajoute un cube arrondi</translation>
        </message>
        <message>
            <source>Add Sphere</source>
            <translation>Ajouter une sphère</translation>
        </message>
        <message>
            <source>Add sphere node</source>
            <translation>Ajoute une sphère</translation>
        </message>
        <message>
            <source>Add Cone</source>
            <translation>Ajouter un cône</translation>
        </message>
        <message>
            <source>Add cone node</source>
            <translation>Ajoute un cône</translation>
        </message>
        <message>
            <source>Add Cylinder</source>
            <translation>Ajouter un cylindre</translation>
        </message>
        <message>
            <source>Add cylinder node</source>
            <translation>Ajoute un cylindre</translation>
        </message>
        <message>
            <source>Add Ring</source>
            <translation>Ajouter un anneau</translation>
        </message>
        <message>
            <source>Add ring node</source>
            <translation>Ajoute un anneau</translation>
        </message>
        <message>
            <source>Add Particle</source>
            <translation>Ajouter des particules</translation>
        </message>
        <message>
            <source>Add particle node</source>
            <translation>Ajoute un système de particules</translation>
        </message>
        <message>
            <source>Add Solid</source>
            <translation>Ajouter un solide</translation>
        </message>
        <message>
            <source>Add revolving solid node</source>
            <translation>Ajoute un solide de révolution</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTE</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Forme de texte</translation>
        </message>
        <message>
            <source>SVG Shape</source>
            <translation>Forme SVG</translation>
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
            <source>Video Files (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</source>
            <translation>Fichiers vidéo (*.wmv *.avi *.mpg *.mp4 *.mov *.mkv *.webm)</translation>
        </message>
        <message>
            <source>Is video has alpha?</source>
            <translation>La vidéo a-t-elle un canal alpha ?</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Choisir un fichier</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Fichiers SVG (*.svg)</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be read.</source>
            <translation>Impossible de lire le fichier SVG %1.</translation>
        </message>
        <message>
            <source>The SVG file %1 could not be imported.</source>
            <translation>Impossible d'importer le fichier SVG %1.</translation>
        </message>
        <message>
            <source>The 3D model %1 could not be read:
%2</source>
            <translation>Impossible de lire le modèle 3D %1 :
%2</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>Modèle 3D</translation>
        </message>
        <message>
            <source>The 3D model %1 was imported without these textures, which were not found:
%2</source>
            <translation>Le modèle 3D %1 a été importé sans ces textures, introuvables :
%2</translation>
        </message>
        <message>
            <source>Fireworks Particle</source>
            <translation>Feu d'artifice</translation>
        </message>
        <message>
            <source>Sun Particle</source>
            <translation>Soleil</translation>
        </message>
        <message>
            <source>Space Particle</source>
            <translation>Espace</translation>
        </message>
        <message>
            <source>Flame Particle</source>
            <translation>Flammes</translation>
        </message>
        <message>
            <source>Smoke Particle</source>
            <translation>Fumée</translation>
        </message>
        <message>
            <source>Smoke1 Particle</source>
            <translation>Fumée 2</translation>
        </message>
        <message>
            <source>Rain Particle</source>
            <translation>Pluie</translation>
        </message>
        <message>
            <source>Snow Particle</source>
            <translation>Neige</translation>
        </message>
        <message>
            <source>Particle</source>
            <translation>Particules</translation>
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
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Outils</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ouvrir</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Recent Files</source>
            <translation>Ouvrir un fichier récent</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>Enregistrer &amp;sous</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Enregistrer comme paquet</translation>
        </message>
        <message>
            <source>Import SVG</source>
            <translation>Importer un SVG</translation>
        </message>
        <message>
            <source>Import Image</source>
            <translation>Importer une image</translation>
        </message>
        <message>
            <source>Import 3D Model</source>
            <translation>Importer un modèle 3D</translation>
        </message>
        <message>
            <source>Export to Clipboard</source>
            <translation>Exporter vers le presse-papiers</translation>
        </message>
        <message>
            <source>Export Image</source>
            <translation>Exporter une image</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exporter une animation</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>User Guide</source>
            <translation>Guide de l'utilisateur</translation>
        </message>
        <message>
            <source>F1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support Online</source>
            <translation>Assistance en ligne</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Mise à jour du logiciel</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>&lt;System Language&gt;</source>
            <translation>&lt;Langue du système&gt;</translation>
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
            <translation>Modifier l'éclairage</translation>
        </message>
        <message>
            <source>Alt+F4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Zelvane 3D Lettrivo!</source>
            <translation>Bienvenue dans Zelvane 3D Lettrivo !</translation>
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
            <translation>Sélectionnez un objet pour commencer la modification !</translation>
        </message>
        <message>
            <source>The document holds numbers the program cannot draw with: not finite, or too large. Their default values are used instead.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;Setup</source>
            <translation>&amp;Configuration</translation>
        </message>
        <message>
            <source>Rendering Size</source>
            <translation>Taille du rendu</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
        <message>
            <source>Text Toolbar</source>
            <translation>Barre de texte</translation>
        </message>
        <message>
            <source>Shape Toolbar</source>
            <translation>Barre de formes</translation>
        </message>
        <message>
            <source>Toolbox</source>
            <translation>Boîte à outils</translation>
        </message>
        <message>
            <source>The language change will take effect after a restart of Zelvane 3D Lettrivo.</source>
            <translation>Le changement de langue prendra effet au prochain démarrage de Zelvane 3D Lettrivo.</translation>
        </message>
        <message>
            <source>The User Guide could not be opened here. Open this file in a web browser:
%1</source>
            <translation>Le guide de l'utilisateur ne peut pas être ouvert ici. Ouvrez ce fichier dans un navigateur web :
%1</translation>
        </message>
        <message>
            <source>Developed by &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Développé par &lt;a href="%1"&gt;Zelvane 3D Software&lt;/a&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>

Version :</source>
            <translation>

Version :</translation>
        </message>
        <message>
            <source>About </source>
            <translation>À propos de </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Error writing to %1
%2</source>
            <translation>Erreur d'écriture dans %1
%2</translation>
        </message>
        <message>
            <source>Error reading %1</source>
            <translation>Erreur de lecture de %1</translation>
        </message>
        <message>
            <source>The document is being saved. Please try again when the save has finished.</source>
            <translation>Le document est en cours d'enregistrement. Réessayez une fois l'enregistrement terminé.</translation>
        </message>
        <message>
            <source>An image is being exported. Please wait until the export has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An animation is being exported. Please wait until the export has finished.</source>
            <translation>Une animation est en cours d'exportation. Veuillez attendre la fin de l'exportation.</translation>
        </message>
        <message>
            <source>The document [%1] was modified.
Do you want to save changes to it?</source>
            <translation>Le document [%1] a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Open Lettrivo File</source>
            <translation>Ouvrir un fichier Lettrivo</translation>
        </message>
        <message>
            <source>Lettrivo File(*.kvt)</source>
            <translation>Fichier Lettrivo(*.kvt)</translation>
        </message>
        <message>
            <source>The file is too large to be a document: a document file is at most %1 MB.</source>
            <translation>Le fichier est trop volumineux pour être un document : un fichier de document fait au plus %1 Mo.</translation>
        </message>
        <message>
            <source>The document was open failed, maybe it is corrupted.</source>
            <translation>Impossible d'ouvrir le document ; il est peut-être endommagé.</translation>
        </message>
        <message>
            <source>Save Lettrivo File</source>
            <translation>Enregistrer le fichier Lettrivo</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>The document could not be saved to %1.
%2</source>
            <translation>Impossible d'enregistrer le document dans %1.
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
            <translation>Impossible d'ouvrir le document.
Voulez-vous le retirer de la liste des fichiers récents ?</translation>
        </message>
        <message>
            <source>%1
Do you want to remove it from the recent file list?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Exportation en cours, veuillez patienter !</translation>
        </message>
        <message>
            <source>No Animation to export!</source>
            <translation>Aucune animation à exporter !</translation>
        </message>
        <message>
            <source>Animation length is too short!</source>
            <translation>L'animation est trop courte !</translation>
        </message>
        <message>
            <source>Export info</source>
            <translation>Informations d'exportation</translation>
        </message>
        <message>
            <source>Export complete!</source>
            <translation>Exportation terminée !</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>L'exportation a échoué : %1</translation>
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
            <translation>Enregistrer le style de forme</translation>
        </message>
        <message>
            <source>Shape Style(*.shapestyle)</source>
            <translation>Style de forme(*.shapestyle)</translation>
        </message>
        <message>
            <source>Save Text Style</source>
            <translation>Enregistrer le style de texte</translation>
        </message>
        <message>
            <source>Text Style(*.textstyle)</source>
            <translation>Style de texte(*.textstyle)</translation>
        </message>
        <message>
            <source>Save Node Template</source>
            <translation>Enregistrer le modèle d'objet</translation>
        </message>
        <message>
            <source>Node Template(*.nodetemplate)</source>
            <translation>Modèle d'objet(*.nodetemplate)</translation>
        </message>
        <message>
            <source>The file %1 could not be saved.</source>
            <translation>Impossible d'enregistrer le fichier %1.</translation>
        </message>
    </context>
    <context>
        <name>TovraProperty</name>
        <message>
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Styles</translation>
        </message>
        <message>
            <source>Text Mode</source>
            <translation>Mode texte</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Click set shape style of select node</source>
            <translation>Cliquez pour appliquer le style de forme à l'objet sélectionné</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Click set text style of select node</source>
            <translation>Cliquez pour appliquer le style de texte à l'objet sélectionné</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Face</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Biseau</translation>
        </message>
        <message>
            <source>Text Stroke</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Node Alpha</source>
            <translation>Opacité de l'objet</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Conception</translation>
        </message>
        <message>
            <source>Distort</source>
            <translation>Déformation</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Axe</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Intensity</source>
            <translation>Intensité</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Text Adjustment</source>
            <translation>Ajustement du texte</translation>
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
            <translation>Angle</translation>
        </message>
        <message>
            <source>Letter Rotate</source>
            <translation>Rotation des lettres</translation>
        </message>
        <message>
            <source>Text Effect</source>
            <translation>Effet de texte</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Animate By Letter</source>
            <translation>Animer lettre par lettre</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Délai</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Winding Type</source>
            <translation>Règle de remplissage</translation>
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
            <translation>Animation de l'éclairage</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Durée</translation>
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
            <translation>Taille min.</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Shrink+Increase</source>
            <translation>Réduire+Agrandir</translation>
        </message>
        <message>
            <source>Shrink</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Increase+Shrink</source>
            <translation>Agrandir+Réduire</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>Fade In</source>
            <translation>Fondu entrant</translation>
        </message>
        <message>
            <source>Fade In+Fade Out</source>
            <translation>Entrant+Sortant</translation>
        </message>
        <message>
            <source>Fade Out</source>
            <translation>Fondu sortant</translation>
        </message>
        <message>
            <source>Fade Out+Fade In</source>
            <translation>Sortant+Entrant</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Rotate By Letter</source>
            <translation>Rotation lettre par lettre</translation>
        </message>
        <message>
            <source>Swing</source>
            <translation>Balancement</translation>
        </message>
        <message>
            <source>Swing By Letter</source>
            <translation>Balancement lettre par lettre</translation>
        </message>
        <message>
            <source>Beat</source>
            <translation>Battement</translation>
        </message>
        <message>
            <source>Beat By Letter</source>
            <translation>Battement lettre par lettre</translation>
        </message>
        <message>
            <source>Wave Letter X</source>
            <translation>Vague des lettres X</translation>
        </message>
        <message>
            <source>Wave Letter Y</source>
            <translation>Vague des lettres Y</translation>
        </message>
        <message>
            <source>Fade In+Fade Out </source>
            <translation>Entrant+Sortant </translation>
        </message>
        <message>
            <source>Typewriter</source>
            <translation>Machine à écrire</translation>
        </message>
        <message>
            <source>Letter Pulse</source>
            <translation>Pulsation des lettres</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Éclairage</translation>
        </message>
        <message>
            <source>Edit Light</source>
            <translation>Modifier l'éclairage</translation>
        </message>
        <message>
            <source>Reset Default</source>
            <translation>Rétablir par défaut</translation>
        </message>
        <message>
            <source>Light1</source>
            <translation>Lumière 1</translation>
        </message>
        <message>
            <source>Angle X</source>
            <translation>Angle X</translation>
        </message>
        <message>
            <source>Angle Y</source>
            <translation>Angle Y</translation>
        </message>
        <message>
            <source>Light2</source>
            <translation>Lumière 2</translation>
        </message>
        <message>
            <source>Light3</source>
            <translation>Lumière 3</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Sector</source>
            <translation>Secteur</translation>
        </message>
        <message>
            <source>Outer Curve</source>
            <translation>Courbe extérieure</translation>
        </message>
        <message>
            <source>Inner Curve</source>
            <translation>Courbe intérieure</translation>
        </message>
        <message>
            <source>Arch</source>
            <translation>Arche</translation>
        </message>
        <message>
            <source>Heave</source>
            <translation>Gonflement</translation>
        </message>
        <message>
            <source>Sunken</source>
            <translation>Creux</translation>
        </message>
        <message>
            <source>Banner</source>
            <translation>Bannière</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Vague</translation>
        </message>
        <message>
            <source>Fish</source>
            <translation>Poisson</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Addition</translation>
        </message>
        <message>
            <source>Trapezium</source>
            <translation>Trapèze</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Pulsation</translation>
        </message>
        <message>
            <source>Winding Odd</source>
            <translation>Impair</translation>
        </message>
        <message>
            <source>Winding Nonzero</source>
            <translation>Non nul</translation>
        </message>
        <message>
            <source>Winding Positive</source>
            <translation>Positif</translation>
        </message>
        <message>
            <source>Winding Negative</source>
            <translation>Négatif</translation>
        </message>
        <message>
            <source>Winding Abs Geq Two</source>
            <translation>Absolu ≥ 2</translation>
        </message>
        <message>
            <source>Winding Reverse</source>
            <translation>Inversé</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Fondu</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Amplitude</translation>
        </message>
        <message>
            <source>Direction1</source>
            <translation>Direction 1</translation>
        </message>
        <message>
            <source>Direction2</source>
            <translation>Direction 2</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icône</translation>
        </message>
        <message>
            <source>Please select a node in the render window!</source>
            <translation>Veuillez sélectionner un objet dans la fenêtre de rendu !</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so nothing was added.</source>
            <translation>Ce modèle est vide ou endommagé ; rien n'a été ajouté.</translation>
        </message>
        <message>
            <source>This template is empty or damaged, so the selected object was not replaced.</source>
            <translation>Ce modèle est vide ou endommagé ; l'objet sélectionné n'a pas été remplacé.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Dégradé</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>SkyBox</source>
            <translation>Skybox</translation>
        </message>
        <message>
            <source>Dynamic</source>
            <translation>Dynamique</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Choix de l'image d'arrière-plan</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Fichiers image (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
        <message>
            <source>Video Selector</source>
            <translation>Choix de la vidéo</translation>
        </message>
        <message>
            <source>Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</source>
            <translation>Fichiers vidéo (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)</translation>
        </message>
    </context>
</TS>
