<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>ColorPickerWidget</name>
        <message>
            <source>Pick Color</source>
            <translation>Pipette</translation>
        </message>
    </context>
    <context>
        <name>NuvColorPicker</name>
        <message>
            <source>Texture</source>
            <translation>Texture</translation>
        </message>
        <message>
            <source>Use more textures</source>
            <translation>Utiliser plusieurs textures</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Couleurs du thème</translation>
        </message>
        <message>
            <source>Standard Colors</source>
            <translation>Couleurs standard</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparence</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <translation>Autre couleur</translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Aucune couleur</translation>
        </message>
        <message>
            <source>Alpha</source>
            <translation>Alpha</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Dégradé</translation>
        </message>
        <message>
            <source>Multi-Texture</source>
            <translation>Multi-texture</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Blend</source>
            <translation>Mélange</translation>
        </message>
        <message>
            <source>Culling</source>
            <translation>Masquer l'arrière</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Miroir</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformer</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Copy Other</source>
            <translation>Copier ailleurs</translation>
        </message>
        <message>
            <source>Update to side</source>
            <translation>Appliquer au côté</translation>
        </message>
        <message>
            <source>Copy to side</source>
            <translation>Copier vers le côté</translation>
        </message>
        <message>
            <source>Update to bevel</source>
            <translation>Appliquer au biseau</translation>
        </message>
        <message>
            <source>Copy to bevel</source>
            <translation>Copier vers le biseau</translation>
        </message>
        <message>
            <source>Update to shape</source>
            <translation>Appliquer à la forme</translation>
        </message>
        <message>
            <source>Copy to shape</source>
            <translation>Copier vers la forme</translation>
        </message>
        <message>
            <source>Update to fill</source>
            <translation>Appliquer au remplissage</translation>
        </message>
        <message>
            <source>Copy to fill</source>
            <translation>Copier vers le remplissage</translation>
        </message>
        <message>
            <source>Update to outline</source>
            <translation>Appliquer au contour</translation>
        </message>
        <message>
            <source>Copy to outline</source>
            <translation>Copier vers le contour</translation>
        </message>
        <message>
            <source>Update to text</source>
            <translation>Appliquer au texte</translation>
        </message>
        <message>
            <source>Copy to text</source>
            <translation>Copier vers le texte</translation>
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
        <name>NuvDynamicSetup</name>
        <message>
            <source>Dynamic Background Setup</source>
            <translation>Réglage de l'arrière-plan dynamique</translation>
        </message>
        <message>
            <source>Texture1</source>
            <translation>Texture 1</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Miroir</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformer</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Texture2</source>
            <translation>Texture 2</translation>
        </message>
        <message>
            <source>Please use one group!</source>
            <translation>Activez au moins un groupe !</translation>
        </message>
        <message>
            <source>Please select one image!</source>
            <translation>Veuillez choisir une image !</translation>
        </message>
        <message>
            <source>Background Image Selector</source>
            <translation>Choix de l'image d'arrière-plan</translation>
        </message>
        <message>
            <source>Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)</source>
            <translation>Fichiers image (*.png *.tga *.jpg *.bmp *.tif *.gif)</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectEditor</name>
        <message>
            <source>Bevel Profiles</source>
            <translation>Profils de biseau</translation>
        </message>
        <message>
            <source>Bevel Height</source>
            <translation>Hauteur du biseau</translation>
        </message>
        <message>
            <source>Round Bevel</source>
            <translation>Biseau arrondi</translation>
        </message>
    </context>
    <context>
        <name>NuvEffectSetup</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Fondu</translation>
        </message>
    </context>
    <context>
        <name>NuvExportImgSetup</name>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Frame Rate</source>
            <translation>Fréquence d'images</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Compression Format</source>
            <translation>Format de compression</translation>
        </message>
        <message>
            <source>&lt;a href="https://ffmpeg.org/download.html"&gt;More Coder Download&lt;/a&gt;</source>
            <translation>&lt;a href="https://ffmpeg.org/download.html"&gt;Télécharger d'autres codecs&lt;/a&gt;</translation>
        </message>
        <message>
            <source>Image Sequence</source>
            <translation>Séquence d'images</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ouvrir le dossier de sortie</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Now is in exporting,please wait!</source>
            <translation>Exportation en cours, veuillez patienter !</translation>
        </message>
        <message>
            <source>Save Image File</source>
            <translation>Enregistrer l'image</translation>
        </message>
        <message>
            <source>Save Video File</source>
            <translation>Enregistrer la vidéo</translation>
        </message>
        <message>
            <source>Save Sequence File</source>
            <translation>Enregistrer la séquence</translation>
        </message>
        <message>
            <source>The image could not be written to %1.</source>
            <translation>Impossible d'écrire l'image dans %1.</translation>
        </message>
        <message>
            <source>The image could not be written to %1.
%2</source>
            <translation>Impossible d'écrire l'image dans %1.
%2</translation>
        </message>
        <message>
            <source>Export Image Success!</source>
            <translation>Image exportée avec succès !</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>No frame was recorded: the view was not repainted during the recording.</source>
            <translation>Aucune image n'a été enregistrée : la vue n'a pas été redessinée pendant l'enregistrement.</translation>
        </message>
        <message>
            <source>The export failed: %1</source>
            <translation>L'exportation a échoué : %1</translation>
        </message>
        <message>
            <source>Export Success!</source>
            <translation>Exportation réussie !</translation>
        </message>
    </context>
    <context>
        <name>NuvExportVideo</name>
        <message>
            <source>An export is still running.</source>
            <translation>Une exportation est encore en cours.</translation>
        </message>
        <message>
            <source>The export size or frame rate is not valid.</source>
            <translation>La taille d'exportation ou la fréquence d'images n'est pas valide.</translation>
        </message>
        <message>
            <source>Flash export is not supported. Please choose another export type.</source>
            <translation>L'exportation Flash n'est pas prise en charge. Choisissez un autre type d'exportation.</translation>
        </message>
        <message>
            <source>The video file "%1" could not be written completely.</source>
            <translation>Le fichier vidéo « %1 » n'a pas pu être écrit entièrement.</translation>
        </message>
        <message>
            <source>The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the high quality GIF.</source>
            <translation>L'animation est trop grande pour un GIF à palette unique. Choisissez une taille plus petite, moins d'images ou le GIF haute qualité.</translation>
        </message>
        <message>
            <source>The video encoder stopped accepting frames; "%1" is incomplete.</source>
            <translation>L'encodeur vidéo n'accepte plus d'images ; « %1 » est incomplet.</translation>
        </message>
        <message>
            <source>The export size is too large for a GIF.</source>
            <translation>La taille d'exportation est trop grande pour un GIF.</translation>
        </message>
        <message>
            <source>Could not write "%1".</source>
            <translation>Impossible d'écrire « %1 ».</translation>
        </message>
        <message>
            <source>Could not write "%1": %2</source>
            <translation>Impossible d'écrire « %1 » : %2</translation>
        </message>
    </context>
    <context>
        <name>NuvImageFile</name>
        <message>
            <source>The image cannot be written as %1.</source>
            <translation>L'image ne peut pas être écrite au format %1.</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
        </message>
    </context>
    <context>
        <name>NuvObjectLib</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
    </context>
    <context>
        <name>NuvPageSetup</name>
        <message>
            <source>Presentation Design</source>
            <translation>Mise en page de la présentation</translation>
        </message>
        <message>
            <source>Size Design</source>
            <translation>Taille de la page</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Orientation</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Réglage de la taille du rendu</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
    </context>
    <context>
        <name>NuvPresentationTempletSetup</name>
        <message>
            <source>New Presentation</source>
            <translation>Nouvelle présentation</translation>
        </message>
        <message>
            <source>Presentation Template</source>
            <translation>Modèle de présentation</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Commun</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vide</translation>
        </message>
        <message>
            <source>Please select a presentation template type</source>
            <translation>Veuillez choisir un type de modèle de présentation</translation>
        </message>
        <message>
            <source>Please select a presentation template</source>
            <translation>Veuillez choisir un modèle de présentation</translation>
        </message>
    </context>
    <context>
        <name>NuvResolutionSetup</name>
        <message>
            <source>Dialog</source>
            <translation>Dialogue</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Largeur :</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hauteur :</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Résolution :</translation>
        </message>
        <message>
            <source>Pixel Aspect Ratio:</source>
            <translation>Proportions des pixels :</translation>
        </message>
        <message>
            <source>Correct Aspect Ratio</source>
            <translation>Corriger les proportions</translation>
        </message>
        <message>
            <source>The max resolution depend on the capable of the graphic card(3D Rendering)</source>
            <translation>La résolution maximale dépend des capacités de la carte graphique (rendu 3D)</translation>
        </message>
        <message>
            <source>American Standard Paper</source>
            <translation>Papier standard américain</translation>
        </message>
        <message>
            <source>Letter Paper</source>
            <translation>Papier Lettre</translation>
        </message>
        <message>
            <source>8.5:11:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legal Documents Paper</source>
            <translation>Papier Légal</translation>
        </message>
        <message>
            <source>8.5:14:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabloid Letter</source>
            <translation>Tabloïd</translation>
        </message>
        <message>
            <source>11:17:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>International Standard Paper</source>
            <translation>Papier standard international</translation>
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
            <translation>Carte postale japonaise</translation>
        </message>
        <message>
            <source>100:148:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation>Photo</translation>
        </message>
        <message>
            <source>Horizontal, 2x3</source>
            <translation>Horizontal, 2x3</translation>
        </message>
        <message>
            <source>3:2:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 4x6</source>
            <translation>Horizontal, 4x6</translation>
        </message>
        <message>
            <source>6:4:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 5x7</source>
            <translation>Horizontal, 5x7</translation>
        </message>
        <message>
            <source>7:5:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal, 8x10</source>
            <translation>Horizontal, 8x10</translation>
        </message>
        <message>
            <source>10:8:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 2x3</source>
            <translation>Vertical, 2x3</translation>
        </message>
        <message>
            <source>2:3:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 4x6</source>
            <translation>Vertical, 4x6</translation>
        </message>
        <message>
            <source>4:6:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 5x7</source>
            <translation>Vertical, 5x7</translation>
        </message>
        <message>
            <source>5:7:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical, 8x10</source>
            <translation>Vertical, 8x10</translation>
        </message>
        <message>
            <source>8:10:Inch:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Vertical</source>
            <translation>L, Vertical</translation>
        </message>
        <message>
            <source>89:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Vertical</source>
            <translation>2L, Vertical</translation>
        </message>
        <message>
            <source>127:178:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Vertical</source>
            <translation>Mutsugiri, Vertical</translation>
        </message>
        <message>
            <source>203:254:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Vertical</source>
            <translation>Yotsugiri, Vertical</translation>
        </message>
        <message>
            <source>254:305:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L, Horizontal</source>
            <translation>L, Horizontal</translation>
        </message>
        <message>
            <source>127:89:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2L, Horizontal</source>
            <translation>2L, Horizontal</translation>
        </message>
        <message>
            <source>178:127:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mutsugiri, Horizontal</source>
            <translation>Mutsugiri, Horizontal</translation>
        </message>
        <message>
            <source>254:203:MM:300:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yotsugiri, Horizontal</source>
            <translation>Yotsugiri, Horizontal</translation>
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
            <translation>Rectangle moyen, 300x250</translation>
        </message>
        <message>
            <source>300:250:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rect, 180x50</source>
            <translation>Rectangle, 180x50</translation>
        </message>
        <message>
            <source>180:50:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice Board, 728x90</source>
            <translation>Bannière, 728x90</translation>
        </message>
        <message>
            <source>728:90:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Vertical Rect, 160x600</source>
            <translation>Grand rectangle vertical, 160x600</translation>
        </message>
        <message>
            <source>160:600:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile Device</source>
            <translation>Appareil mobile</translation>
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
            <translation>Film&amp;Vidéo</translation>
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
            <translation>NTSC DV grand écran</translation>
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
            <translation>NTSC D1 grand écran</translation>
        </message>
        <message>
            <source>720:486:Pixel:72:Pixel/Inch:1.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Square Pixel</source>
            <translation>NTSC D1 pixels carrés</translation>
        </message>
        <message>
            <source>720:540:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NTSC D1 Widescreen Square Pixel</source>
            <translation>NTSC D1 grand écran pixels carrés</translation>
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
            <translation>PAL D1/DV grand écran</translation>
        </message>
        <message>
            <source>720:576:Pixel:72:Pixel/Inch:1.42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Square Pixel</source>
            <translation>PAL D1/DV pixels carrés</translation>
        </message>
        <message>
            <source>768:576:Pixel:72:Pixel/Inch:1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAL D1/DV Widescreen Square Pixel</source>
            <translation>PAL D1/DV grand écran pixels carrés</translation>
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
            <translation>Cineon demi-format</translation>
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
            <translation>Pixel carré</translation>
        </message>
        <message>
            <source>D1/DV NTSC(0.9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D4/D16 Standard(0.95)</source>
            <translation>D4/D16 standard(0.95)</translation>
        </message>
        <message>
            <source>D1/DV PAL(1.07)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV NTSC Widescreen(1.2)</source>
            <translation>D1/DV NTSC grand écran(1.2)</translation>
        </message>
        <message>
            <source>HDV 1080/DVCPRO HD 720(1.33)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D1/DV PAL Widescreen(1.42)</source>
            <translation>D1/DV PAL grand écran(1.42)</translation>
        </message>
        <message>
            <source>D4/D16 Distort Widescreen(1.9)</source>
            <translation>D4/D16 anamorphique(1.9)</translation>
        </message>
        <message>
            <source>Distort 2:1(2)</source>
            <translation>Anamorphique 2:1(2)</translation>
        </message>
        <message>
            <source>DVCPRO HD 1080(1.5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Render Size Setup</source>
            <translation>Réglage de la taille du rendu</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGSetup</name>
        <message>
            <source>SVG Shape</source>
            <translation>Forme SVG</translation>
        </message>
        <message>
            <source>SVG Type</source>
            <translation>Type SVG</translation>
        </message>
        <message>
            <source>Open SVG File</source>
            <translation>Ouvrir un fichier SVG</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Choisir un fichier</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Fichiers SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSVGShapePicker</name>
        <message>
            <source>SVG Types</source>
            <translation>Types SVG</translation>
        </message>
        <message>
            <source>Insert Shape</source>
            <translation>Insérer la forme</translation>
        </message>
        <message>
            <source>Insert from File</source>
            <translation>Insérer depuis un fichier</translation>
        </message>
        <message>
            <source>File select</source>
            <translation>Choisir un fichier</translation>
        </message>
        <message>
            <source>SVG Files (*.svg)</source>
            <translation>Fichiers SVG (*.svg)</translation>
        </message>
    </context>
    <context>
        <name>NuvSaveasPackage</name>
        <message>
            <source>Dialog</source>
            <translation>Dialogue</translation>
        </message>
        <message>
            <source>Save Path</source>
            <translation>Dossier d'enregistrement</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Médias</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Open Output Folder</source>
            <translation>Ouvrir le dossier de sortie</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Save As Package</source>
            <translation>Enregistrer comme paquet</translation>
        </message>
        <message>
            <source>Save Package</source>
            <translation>Enregistrer le paquet</translation>
        </message>
        <message>
            <source>The folder %1 already exists.
Do you want to save the package into it? Files already in it are kept.</source>
            <translation>Le dossier %1 existe déjà.
Voulez-vous y enregistrer le paquet ? Les fichiers déjà présents sont conservés.</translation>
        </message>
        <message>
            <source>Copying %1 (%2 of %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package was saved to %1, but these files are missing from it; the document copy keeps their old paths:
%2</source>
            <translation>Le paquet a été enregistré dans %1, mais ces fichiers n'y figurent pas ; la copie du document garde leurs anciens chemins :
%2</translation>
        </message>
        <message>
            <source>The package was saved to %1. Files already in the folder were kept; these were written under new names:
%2</source>
            <translation>Le paquet a été enregistré dans %1. Les fichiers déjà présents dans le dossier ont été conservés ; ceux-ci ont été écrits sous de nouveaux noms :
%2</translation>
        </message>
        <message>
            <source>The package folder %1 could not be created.</source>
            <translation>Impossible de créer le dossier du paquet %1.</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 is a link to another folder, and a package is never written through a link.
Choose another folder for the package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The package could not be saved: the document %1 could not be written.
%2</source>
            <translation>Impossible d'enregistrer le paquet : le document %1 n'a pas pu être écrit.
%2</translation>
        </message>
        <message>
            <source>The package could not be saved: %1 could not be written.
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a kind of media the package holds</source>
            <translation>« %1 » n'est pas un type de média que le paquet accepte</translation>
        </message>
        <message>
            <source>the path leads out of the media folder</source>
            <translation>le chemin sort du dossier des médias</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>introuvable</translation>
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
            <translation>copie impossible</translation>
        </message>
        <message>
            <source>could not be written</source>
            <translation>écriture impossible</translation>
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
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>SVG</source>
            <translation>SVG</translation>
        </message>
        <message>
            <source>Text Shape</source>
            <translation>Forme de texte</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>The shape list %1 could not be saved.
%2</source>
            <translation>La liste de formes %1 n'a pas pu être enregistrée.
%2</translation>
        </message>
        <message>
            <source>Add Shape</source>
            <translation>Ajouter une forme</translation>
        </message>
        <message>
            <source>Edit Shape</source>
            <translation>Modifier la forme</translation>
        </message>
        <message>
            <source>Delete Shape</source>
            <translation>Supprimer la forme</translation>
        </message>
    </context>
    <context>
        <name>NuvShapePicker</name>
        <message>
            <source>Shape Types</source>
            <translation>Types de forme</translation>
        </message>
    </context>
    <context>
        <name>NuvShapeStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Profils de style</translation>
        </message>
    </context>
    <context>
        <name>NuvSkyBoxSetup</name>
        <message>
            <source>Skybox Background Setup</source>
            <translation>Réglage de l'arrière-plan skybox</translation>
        </message>
        <message>
            <source>Sky</source>
            <translation>Ciel</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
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
            <translation>Transformer</translation>
        </message>
        <message>
            <source>Reflection</source>
            <translation>Réflexion</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Miroir</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Sol</translation>
        </message>
    </context>
    <context>
        <name>NuvSlideTempletSetup</name>
        <message>
            <source>Slide Template</source>
            <translation>Modèle de diapositive</translation>
        </message>
        <message>
            <source>3D Model</source>
            <translation>Modèle 3D</translation>
        </message>
        <message>
            <source>Chart Table</source>
            <translation>Graphique et tableau</translation>
        </message>
        <message>
            <source>Image Wall</source>
            <translation>Mur d'images</translation>
        </message>
        <message>
            <source>Navigation UI</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Commun</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vide</translation>
        </message>
    </context>
    <context>
        <name>NuvTextFormatPicker</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Outline Width(2D Text)</source>
            <translation>Largeur du contour (texte 2D)</translation>
        </message>
        <message>
            <source>Text Depth(3D Text)</source>
            <translation>Profondeur du texte (texte 3D)</translation>
        </message>
        <message>
            <source>Character Space</source>
            <translation>Espacement des caractères</translation>
        </message>
        <message>
            <source>Line Space</source>
            <translation>Interligne</translation>
        </message>
        <message>
            <source>Text Direction</source>
            <translation>Sens du texte</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Horizontal Align</source>
            <translation>Alignement horizontal</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Distributed</source>
            <translation>Réparti</translation>
        </message>
        <message>
            <source>Vertical Align</source>
            <translation>Alignement vertical</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Font Underline</source>
            <translation>Souligné</translation>
        </message>
        <message>
            <source>Draw a line blow the text(Ctrl+U)</source>
            <translation>Trace une ligne sous le texte (Ctrl+U)</translation>
        </message>
        <message>
            <source>Font Strikethrough</source>
            <translation>Barré</translation>
        </message>
        <message>
            <source>Draw a line through the text</source>
            <translation>Trace une ligne à travers le texte</translation>
        </message>
        <message>
            <source>Superscript</source>
            <translation>Exposant</translation>
        </message>
        <message>
            <source>Draw the text smaller and higher than the regular text</source>
            <translation>Texte plus petit et plus haut que le texte normal</translation>
        </message>
        <message>
            <source>Subscript</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Draw the text smaller and lower than the regular text</source>
            <translation>Texte plus petit et plus bas que le texte normal</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Puce</translation>
        </message>
        <message>
            <source>Select text toggle</source>
            <translation>Choisir la puce du texte</translation>
        </message>
    </context>
    <context>
        <name>NuvTextShapeSetup</name>
        <message>
            <source>Text Shape</source>
            <translation>Forme de texte</translation>
        </message>
        <message>
            <source>Text Shape Type</source>
            <translation>Type de forme de texte</translation>
        </message>
    </context>
    <context>
        <name>NuvTextStylePicker</name>
        <message>
            <source>Style Profiles</source>
            <translation>Profils de style</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureAnimation</name>
        <message>
            <source>Texture Animation</source>
            <translation>Animation de texture</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Décaler</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>None Animation</source>
            <translation>Aucune animation</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Décalage horiz. ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Décalage vert. ½</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Échelle horiz. ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Échelle vert. ½</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureDefineDialog</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureSelector</name>
        <message>
            <source>Texture</source>
            <translation>Texture</translation>
        </message>
    </context>
    <context>
        <name>NuvTextureTransform</name>
        <message>
            <source>Texture Transform</source>
            <translation>Transformation de texture</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Décaler</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>None Transform</source>
            <translation>Sans transformation</translation>
        </message>
        <message>
            <source>Horizontal scroll half</source>
            <translation>Décalage horiz. ½</translation>
        </message>
        <message>
            <source>Vertical scroll half</source>
            <translation>Décalage vert. ½</translation>
        </message>
        <message>
            <source>Rotate 90 degree</source>
            <translation>Rotation de 90°</translation>
        </message>
        <message>
            <source>Horizontal scale half</source>
            <translation>Échelle horiz. ½</translation>
        </message>
        <message>
            <source>Vertical scale half</source>
            <translation>Échelle vert. ½</translation>
        </message>
    </context>
    <context>
        <name>NuvThemePicker</name>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Apex</source>
            <translation>Sommet</translation>
        </message>
        <message>
            <source>Aspect</source>
            <translation>Aspect</translation>
        </message>
        <message>
            <source>Flow</source>
            <translation>Flux</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Médian</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Module</translation>
        </message>
        <message>
            <source>Origin</source>
            <translation>Origine</translation>
        </message>
        <message>
            <source>Technic</source>
            <translation>Technique</translation>
        </message>
        <message>
            <source>Urban</source>
            <translation>Urbain</translation>
        </message>
        <message>
            <source>Theme Profiles</source>
            <translation>Profils de thème</translation>
        </message>
        <message>
            <source>Theme Error!</source>
            <translation>Erreur de thème !</translation>
        </message>
        <message>
            <source>The themes could not be saved.</source>
            <translation>Les thèmes n'ont pas pu être enregistrés.</translation>
        </message>
        <message>
            <source>This theme were comes with the software, cannot be removed!</source>
            <translation>Ce thème est fourni avec le logiciel et ne peut pas être supprimé !</translation>
        </message>
        <message>
            <source>Do you remove this theme?</source>
            <translation>Supprimer ce thème ?</translation>
        </message>
        <message>
            <source>Remove Theme</source>
            <translation>Supprimer le thème</translation>
        </message>
        <message>
            <source>Theme's name duplication!</source>
            <translation>Ce nom de thème existe déjà !</translation>
        </message>
    </context>
    <context>
        <name>NuvThemeSetup</name>
        <message>
            <source>Theme Setup</source>
            <translation>Réglage du thème</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 1</source>
            <translation>Texte/arrière-plan - couleur foncée 1</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 1</source>
            <translation>Texte/arrière-plan - couleur claire 1</translation>
        </message>
        <message>
            <source>Text/Background- Dark Color 2</source>
            <translation>Texte/arrière-plan - couleur foncée 2</translation>
        </message>
        <message>
            <source>Text/Background- Light Color 2</source>
            <translation>Texte/arrière-plan - couleur claire 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 1</source>
            <translation>Couleur d'accentuation 1</translation>
        </message>
        <message>
            <source>Emphasize Text Color 2</source>
            <translation>Couleur d'accentuation 2</translation>
        </message>
        <message>
            <source>Emphasize Text Color 3</source>
            <translation>Couleur d'accentuation 3</translation>
        </message>
        <message>
            <source>Emphasize Text Color  4</source>
            <translation>Couleur d'accentuation 4</translation>
        </message>
        <message>
            <source>Emphasize Text Color 5</source>
            <translation>Couleur d'accentuation 5</translation>
        </message>
        <message>
            <source>Emphasize Text Color 6</source>
            <translation>Couleur d'accentuation 6</translation>
        </message>
        <message>
            <source>Please input the theme name!</source>
            <translation>Veuillez saisir le nom du thème !</translation>
        </message>
    </context>
    <context>
        <name>NuvTranslate</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Profondeur</translation>
        </message>
        <message>
            <source>Pos</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Rotate according degree</source>
            <translation>Rotation en angles d'Euler</translation>
        </message>
    </context>
    <context>
        <name>NuvUserSubscribe</name>
        <message>
            <source>Dialog</source>
            <translation>Dialogue</translation>
        </message>
        <message>
            <source>Subscribe you email, accept receiver our newsletter.</source>
            <translation>Recevez notre lettre d'information par e-mail.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Subscribe</source>
            <translation>S'abonner</translation>
        </message>
        <message>
            <source>A later data</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>No, thanks</source>
            <translation>Non merci</translation>
        </message>
        <message>
            <source>Please input a valid email!</source>
            <translation>Veuillez saisir une adresse e-mail valide !</translation>
        </message>
    </context>
    <context>
        <name>QPropertyDialog</name>
        <message>
            <source>Hole</source>
            <translation>Trou</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>Round Rect</source>
            <translation>Rectangle arrondi</translation>
        </message>
        <message>
            <source>Round Radius</source>
            <translation>Rayon d'arrondi</translation>
        </message>
        <message>
            <source>Left Top</source>
            <translation>En haut à gauche</translation>
        </message>
        <message>
            <source>Right Top</source>
            <translation>En haut à droite</translation>
        </message>
        <message>
            <source>Right Bottom</source>
            <translation>En bas à droite</translation>
        </message>
        <message>
            <source>Left Bottom</source>
            <translation>En bas à gauche</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Arc</source>
            <translation>Arc</translation>
        </message>
        <message>
            <source>Start Angle</source>
            <translation>Angle de départ</translation>
        </message>
        <message>
            <source>Sweep Length</source>
            <translation>Angle d'ouverture</translation>
        </message>
        <message>
            <source>Concave Polygon</source>
            <translation>Polygone concave</translation>
        </message>
        <message>
            <source>Side Num</source>
            <translation>Nombre de côtés</translation>
        </message>
        <message>
            <source>Inner Diameter</source>
            <translation>Diamètre intérieur</translation>
        </message>
        <message>
            <source>Convex Polygon</source>
            <translation>Polygone convexe</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Flèche</translation>
        </message>
        <message>
            <source>Head Width</source>
            <translation>Largeur de la pointe</translation>
        </message>
        <message>
            <source>Head Height</source>
            <translation>Hauteur de la pointe</translation>
        </message>
        <message>
            <source>Two Side</source>
            <translation>Double pointe</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Courbure</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Orientation</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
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
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anneau</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Rayon</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Round Cube</source>
            <translation>Cube arrondi</translation>
        </message>
        <message>
            <source>Bevel</source>
            <translation>Biseau</translation>
        </message>
        <message>
            <source>Cylinder</source>
            <translation>Cylindre</translation>
        </message>
        <message>
            <source>Cone</source>
            <translation>Cône</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>No Properties</source>
            <translation>Aucune propriété</translation>
        </message>
        <message>
            <source> Properties</source>
            <translation> : propriétés</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
    </context>
</TS>
