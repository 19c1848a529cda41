<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Quarnel...</source>
        <translation>À propos de Quarnel...</translation>
    </message>
    <message>
        <source>This program can show ISO NC code</source>
        <translation>Ce programme affiche les programmes CN en code ISO</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quarnel developers</source>
        <translation>Les développeurs de Quarnel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CKeysHelp</name>
    <message>
        <source>Ctrl+O, drop a file</source>
        <translation>Ctrl+O, déposer un fichier</translation>
    </message>
    <message>
        <source>open a program</source>
        <translation>ouvrir un programme</translation>
    </message>
    <message>
        <source>F5, Ctrl+R</source>
        <translation>F5, Ctrl+R</translation>
    </message>
    <message>
        <source>read the program again</source>
        <translation>relire le programme</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the picture as shown (PNG or SVG)</source>
        <translation>enregistrer l&apos;image telle qu&apos;affichée (PNG ou SVG)</translation>
    </message>
    <message>
        <source>wheel, + and -</source>
        <translation>molette, + et -</translation>
    </message>
    <message>
        <source>zoom about the pointer, about the middle</source>
        <translation>zoomer autour du pointeur, autour du centre</translation>
    </message>
    <message>
        <source>drag, arrows, PageUp/PageDown</source>
        <translation>glisser, flèches, Page préc./Page suiv.</translation>
    </message>
    <message>
        <source>pan</source>
        <translation>déplacer la vue</translation>
    </message>
    <message>
        <source>Home, Ctrl+0, double-click</source>
        <translation>Origine, Ctrl+0, double-clic</translation>
    </message>
    <message>
        <source>back to the fit</source>
        <translation>revenir à la vue ajustée</translation>
    </message>
    <message>
        <source>click</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>the program line drawn there</source>
        <translation>la ligne du programme tracée à cet endroit</translation>
    </message>
    <message>
        <source>Shift+drag</source>
        <translation>Maj+glisser</translation>
    </message>
    <message>
        <source>measure a distance (Esc or a click ends it)</source>
        <translation>mesurer une distance (Échap ou un clic termine)</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4</source>
        <translation>Ctrl+1 à Ctrl+4</translation>
    </message>
    <message>
        <source>the axis pair XY, YX, XZ, ZX</source>
        <translation>le couple d&apos;axes XY, YX, XZ, ZX</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>the oblique view of X Y Z (modern reading); again: back to the isometric angles</source>
        <translation>la vue oblique de X Y Z (lecture moderne) ; à nouveau : retour aux angles isométriques</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Ctrl+glisser</translation>
    </message>
    <message>
        <source>in the oblique view: turn (across) and tilt (up and down)</source>
        <translation>dans la vue oblique : tourner (en travers) et incliner (de haut en bas)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>read the program as RS-274/NGC (modern) or classic</source>
        <translation>lire le programme en RS-274/NGC (moderne) ou en classique</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>the program&apos;s text beside the picture</source>
        <translation>le texte du programme à côté de l&apos;image</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>go to a line of the program</source>
        <translation>aller à une ligne du programme</translation>
    </message>
    <message>
        <source>Ctrl+F, F3, Shift+F3</source>
        <translation>Ctrl+F, F3, Maj+F3</translation>
    </message>
    <message>
        <source>find a text in the program, the next and the previous</source>
        <translation>chercher un texte dans le programme, l&apos;occurrence suivante et la précédente</translation>
    </message>
    <message>
        <source>click a line, Up/Down</source>
        <translation>clic sur une ligne, Haut/Bas</translation>
    </message>
    <message>
        <source>its move in the picture</source>
        <translation>son déplacement dans l&apos;image</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>step through the path: up to a line, the rest dimmed</source>
        <translation>parcourir la trajectoire pas à pas : jusqu&apos;à une ligne, le reste estompé</translation>
    </message>
    <message>
        <source>Ctrl+Left/Right, with Shift</source>
        <translation>Ctrl+Gauche/Droite, avec Maj</translation>
    </message>
    <message>
        <source>while stepping: a line back or on, a hundred</source>
        <translation>en pas à pas : une ligne en arrière ou en avant, cent</translation>
    </message>
    <message>
        <source>Ctrl+Home/End, Space</source>
        <translation>Ctrl+Origine/Fin, Espace</translation>
    </message>
    <message>
        <source>while stepping: the first or last line; play and pause</source>
        <translation>en pas à pas : la première ou la dernière ligne ; lecture et pause</translation>
    </message>
    <message>
        <source>Ctrl+Up/Down</source>
        <translation>Ctrl+Haut/Bas</translation>
    </message>
    <message>
        <source>one layer of Z up or down (modern reading)</source>
        <translation>une couche en Z plus haut ou plus bas (lecture moderne)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up/Down</source>
        <translation>Ctrl+Maj+Haut/Bas</translation>
    </message>
    <message>
        <source>a layer up or down, with all the layers below it</source>
        <translation>une couche plus haut ou plus bas, avec toutes les couches en dessous</translation>
    </message>
    <message>
        <source>Ctrl+Alt+0</source>
        <translation>Ctrl+Alt+0</translation>
    </message>
    <message>
        <source>all of Z again</source>
        <translation>à nouveau tout Z</translation>
    </message>
    <message>
        <source>right-click, Menu, Shift+F10</source>
        <translation>clic droit, touche Menu, Maj+F10</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>le menu</translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation>F1, ?</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>end a save, a measure, the find or the step-through; leave the listing</source>
        <translation>interrompre un enregistrement, une mesure, la recherche ou le pas à pas ; quitter le listing</translation>
    </message>
    <message>
        <source>Ctrl+W, Ctrl+Q, Alt+F4</source>
        <translation>Ctrl+W, Ctrl+Q, Alt+F4</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>fermer la fenêtre</translation>
    </message>
    <message>
        <source>Quarnel keys</source>
        <translation>Touches de Quarnel</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Maj+O</translation>
    </message>
    <message>
        <source>compare the program with another; F7, Shift+F7: the next and previous difference</source>
        <translation>comparer le programme avec un autre ; F7, Maj+F7 : la différence suivante et la précédente</translation>
    </message>
</context>
<context>
    <name>CLayerBar</name>
    <message>
        <source>and all below</source>
        <translation>et toutes en dessous</translation>
    </message>
    <message>
        <source>This layer and every one below it (Ctrl+Shift+Up, Ctrl+Shift+Down)</source>
        <translation>Cette couche et toutes celles en dessous (Ctrl+Maj+Haut, Ctrl+Maj+Bas)</translation>
    </message>
    <message>
        <source>All of Z (Ctrl+Alt+0)</source>
        <translation>Tout Z (Ctrl+Alt+0)</translation>
    </message>
    <message>
        <source>Close the layer bar: all of Z</source>
        <translation>Fermer la barre des couches : tout Z</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>The lowest and the highest layer shown, the lowest at the left (Ctrl+Up, Ctrl+Down)</source>
        <translation>La couche la plus basse et la plus haute affichées, la plus basse à gauche (Ctrl+Haut, Ctrl+Bas)</translation>
    </message>
    <message>
        <source>The top layer shown up to this move of it</source>
        <translation>La couche du haut affichée jusqu&apos;à ce déplacement</translation>
    </message>
    <message>
        <source>Layers shown, lowest and highest</source>
        <translation>Couches affichées, la plus basse et la plus haute</translation>
    </message>
    <message>
        <source>Moves of the top layer shown</source>
        <translation>Déplacements de la couche du haut affichés</translation>
    </message>
</context>
<context>
    <name>CListingPane</name>
    <message>
        <source>Find in the program</source>
        <translation>Chercher dans le programme</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Ligne (1 à %1) :</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>looking... %1 %</source>
        <translation>recherche... %1 %</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Effacer le texte cherché</translation>
    </message>
</context>
<context>
    <name>CListingView</name>
    <message>
        <source>Program text</source>
        <translation>Texte du programme</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>CMachineStatePane</name>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Elapsed %1  left %2</source>
        <translation>Écoulé %1  reste %2</translation>
    </message>
    <message>
        <source>Machine state</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Select a line, or step through the program,
for the machine&apos;s state after it.</source>
        <translation>Sélectionnez une ligne, ou parcourez le programme
pas à pas, pour l&apos;état de la machine après elle.</translation>
    </message>
</context>
<context>
    <name>CPictureView</name>
    <message>
        <source>line %1: not read in this view</source>
        <translation>ligne %1 : non lue dans cette vue</translation>
    </message>
    <message>
        <source>line %1: no move drawn here; the tool at %2</source>
        <translation>ligne %1 : aucun déplacement tracé ici ; l&apos;outil en %2</translation>
    </message>
    <message>
        <source>line %1: from %2 to %3</source>
        <translation>ligne %1 : de %2 à %3</translation>
    </message>
    <message>
        <source>no move drawn within %1 pixels</source>
        <translation>aucun déplacement tracé à moins de %1 pixels</translation>
    </message>
    <message>
        <source>Measure: drag from one point to the other</source>
        <translation>Mesure : glisser d&apos;un point à l&apos;autre</translation>
    </message>
    <message>
        <source>saving the picture: %1 %   (Esc cancels)</source>
        <translation>enregistrement de l&apos;image : %1 %   (Échap annule)</translation>
    </message>
    <message>
        <source>saved as %1</source>
        <translation>enregistrée sous %1</translation>
    </message>
    <message>
        <source>save cancelled</source>
        <translation>enregistrement annulé</translation>
    </message>
    <message>
        <source>the measure needs one of the four axis pairs</source>
        <translation>la mesure demande l&apos;un des quatre couples d&apos;axes</translation>
    </message>
    <message>
        <source>looking for the line drawn here...</source>
        <translation>recherche de la ligne tracée ici...</translation>
    </message>
    <message>
        <source>No program shown.
Open one with Ctrl+O, or drop a file here.</source>
        <translation>Aucun programme affiché.
Ouvrez-en un avec Ctrl+O, ou déposez un fichier ici.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>this is not a text program</source>
        <translation>ce n&apos;est pas un programme en texte</translation>
    </message>
    <message>
        <source>Tool path</source>
        <translation>Trajectoire d&apos;outil</translation>
    </message>
</context>
<context>
    <name>CQuarnelApp</name>
    <message>
        <source>quarnel: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel : pas d&apos;affichage (DISPLAY et WAYLAND_DISPLAY ne sont pas définis) ; utilisez --png SORTIE.png ou --info pour travailler sans fenêtre
</translation>
    </message>
    <message>
        <source>quarnel: cannot open the display &quot;%1&quot;; use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel : impossible d&apos;ouvrir l&apos;affichage « %1 » ; utilisez --png SORTIE.png ou --info pour travailler sans fenêtre
</translation>
    </message>
</context>
<context>
    <name>CQuarnelDlg</name>
    <message>
        <source>NC programs (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;All files (*)</source>
        <translation>Programmes CN (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open NC program</source>
        <translation>Ouvrir un programme CN</translation>
    </message>
    <message>
        <source>Tool tables (*.tbl);;All files (*)</source>
        <translation>Tables d&apos;outils (*.tbl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tool table</source>
        <translation>Table d&apos;outils</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Oblique view (needs the modern reading, Ctrl+D)</source>
        <translation>Vue oblique (demande la lecture moderne, Ctrl+D)</translation>
    </message>
    <message>
        <source>Quarnel</source>
        <translation>Quarnel</translation>
    </message>
    <message>
        <source>X Y Z seen from the isometric direction; Ctrl+drag turns and tilts it</source>
        <translation>X Y Z vus selon la direction isométrique ; Ctrl+glisser tourne et incline la vue</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Tool table...</source>
        <translation>Table d&apos;outils...</translation>
    </message>
    <message>
        <source>The tools&apos; diameters and lengths for the modern reading, in LinuxCNC&apos;s format</source>
        <translation>Diamètres et longueurs des outils pour la lecture moderne, au format de LinuxCNC</translation>
    </message>
    <message>
        <source>No tool table</source>
        <translation>Pas de table d&apos;outils</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Modern dialect (RS-274/NGC)</source>
        <translation>Dialecte moderne (RS-274/NGC)</translation>
    </message>
    <message>
        <source>Fanuc / Haas</source>
        <translation>Fanuc / Haas</translation>
    </message>
    <message>
        <source>Automatic reading</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>The modern dialect when the program&apos;s start shows it, else the classic one</source>
        <translation>Le dialecte moderne quand le début du programme le montre, sinon le classique</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Drag from one point to another; Shift+drag measures at any time</source>
        <translation>Glisser d&apos;un point à un autre ; Maj+glisser mesure à tout moment</translation>
    </message>
    <message>
        <source>Origin mark</source>
        <translation>Repère d&apos;origine</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Texte du programme</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>Aller à la ligne...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Chercher...</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Chercher le suivant</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Chercher le précédent</translation>
    </message>
    <message>
        <source>Step through</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>A hundred lines on</source>
        <translation>Cent lignes en avant</translation>
    </message>
    <message>
        <source>A hundred lines back</source>
        <translation>Cent lignes en arrière</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Dernière ligne</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Layer up</source>
        <translation>Couche au-dessus</translation>
    </message>
    <message>
        <source>Layer down</source>
        <translation>Couche en dessous</translation>
    </message>
    <message>
        <source>Layer up, and all below</source>
        <translation>Couche au-dessus, et toutes en dessous</translation>
    </message>
    <message>
        <source>Layer down, and all below</source>
        <translation>Couche en dessous, et toutes en dessous</translation>
    </message>
    <message>
        <source>All of Z</source>
        <translation>Tout Z</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Touches...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>XY coordinates</source>
        <translation>Coordonnées XY</translation>
    </message>
    <message>
        <source>YX coordinates</source>
        <translation>Coordonnées YX</translation>
    </message>
    <message>
        <source>XZ coordinates</source>
        <translation>Coordonnées XZ</translation>
    </message>
    <message>
        <source>ZX coordinates</source>
        <translation>Coordonnées ZX</translation>
    </message>
    <message>
        <source>Oblique view</source>
        <translation>Vue oblique</translation>
    </message>
    <message>
        <source>Quarnel menu</source>
        <translation>Menu de Quarnel</translation>
    </message>
    <message>
        <source>Block delete</source>
        <translation>Saut de bloc</translation>
    </message>
    <message>
        <source>Fanuc / Haas: the blocks that begin with / are skipped</source>
        <translation>Fanuc / Haas : les blocs qui commencent par / sont sautés</translation>
    </message>
    <message>
        <source>Old decimal point (X10 = 0.010 mm)</source>
        <translation>Ancienne règle du point décimal (X10 = 0,010 mm)</translation>
    </message>
    <message>
        <source>Fanuc / Haas: a distance without a decimal point counts least increments</source>
        <translation>Fanuc / Haas : une distance sans point décimal compte en plus petits incréments</translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Lecture ou pause (Espace)</translation>
    </message>
    <message>
        <source>The path up to this line (Ctrl+Left, Ctrl+Right)</source>
        <translation>La trajectoire jusqu&apos;à cette ligne (Ctrl+Gauche, Ctrl+Droite)</translation>
    </message>
    <message>
        <source> lines/s</source>
        <translation> lignes/s</translation>
    </message>
    <message>
        <source>The pace of the play</source>
        <translation>La vitesse de lecture</translation>
    </message>
    <message>
        <source>End the step-through</source>
        <translation>Terminer le pas à pas</translation>
    </message>
    <message>
        <source>end of %1 lines</source>
        <translation>fin des %1 lignes</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation>ligne %1 sur %2</translation>
    </message>
    <message>
        <source>Line shown</source>
        <translation>Ligne affichée</translation>
    </message>
    <message>
        <source>Pace of the play</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Step-through</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>by lines</source>
        <translation>par lignes</translation>
    </message>
    <message>
        <source>%1× time</source>
        <translation>temps ×%1</translation>
    </message>
    <message>
        <source>Play at a pace of lines, or at a multiple of the machine&apos;s time</source>
        <translation>Lire à un rythme de lignes, ou à un multiple du temps machine</translation>
    </message>
    <message>
        <source>The machine time elapsed after the line, and what is left of the program&apos;s estimate</source>
        <translation>Le temps machine écoulé après la ligne, et ce qui reste du temps estimé du programme</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, reste %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>bad rapid rate &quot;%1&quot;: give units per minute above 0</source>
        <translation>vitesse rapide « %1 » incorrecte : donnez des unités par minute supérieures à 0</translation>
    </message>
    <message>
        <source>bad Z range &quot;%1&quot;: give LOW:HIGH, such as -5:0</source>
        <translation>plage de Z « %1 » incorrecte : donnez BAS:HAUT, par exemple -5:0</translation>
    </message>
    <message>
        <source>bad layer &quot;%1&quot;: give 1 (the lowest) or more</source>
        <translation>couche « %1 » incorrecte : donnez 1 (la plus basse) ou plus</translation>
    </message>
    <message>
        <source>bad colour mode &quot;%1&quot;: give default, depth, tool, feed or feature</source>
        <translation>mode de couleur « %1 » incorrect : donnez default, depth, tool, feed ou feature</translation>
    </message>
    <message>
        <source>--thumbnail needs SIZE, the program file and the PNG file</source>
        <translation>--thumbnail demande TAILLE, le fichier du programme et le fichier PNG</translation>
    </message>
    <message>
        <source>bad thumbnail size &quot;%1&quot;: give 1 to 1024</source>
        <translation>taille de vignette « %1 » incorrecte : donnez 1 à 1024</translation>
    </message>
    <message>
        <source>bad size &quot;%1&quot;: give WIDTHxHEIGHT, 1 to 16000 each</source>
        <translation>taille « %1 » incorrecte : donnez LARGEURxHAUTEUR, de 1 à 16000 chacune</translation>
    </message>
    <message>
        <source>bad axes &quot;%1&quot;: give XY, YX, XZ, ZX or ISO</source>
        <translation>axes « %1 » incorrects : donnez XY, YX, XZ, ZX ou ISO</translation>
    </message>
    <message>
        <source>bad dialect &quot;%1&quot;: give classic, modern, fanuc or auto</source>
        <translation>dialecte « %1 » incorrect : donnez classic, modern, fanuc ou auto</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>aucun fichier de programme donné</translation>
    </message>
    <message>
        <source>give --z-range or --layer, not both</source>
        <translation>donnez --z-range ou --layer, pas les deux</translation>
    </message>
    <message>
        <source>bad theme &quot;%1&quot;: give light or dark</source>
        <translation>thème « %1 » incorrect : donnez light ou dark</translation>
    </message>
    <message>
        <source>bad feature &quot;%1&quot;: give the slicer&apos;s names, such as &quot;Gap fill,Skirt/Brim&quot;</source>
        <translation>zone « %1 » incorrecte : donnez les noms du trancheur, par exemple « Gap fill,Skirt/Brim »</translation>
    </message>
    <message>
        <source>bad line &quot;%1&quot;: give 1 (the first line) or more</source>
        <translation>ligne « %1 » incorrecte : donnez 1 (la première ligne) ou plus</translation>
    </message>
    <message>
        <source>--at-line needs --json</source>
        <translation>--at-line demande --json</translation>
    </message>
    <message>
        <source>--compare draws with --png, --svg, --info, --json or in the window, not --thumbnail</source>
        <translation>--compare trace avec --png, --svg, --info, --json ou dans la fenêtre, pas avec --thumbnail</translation>
    </message>
    <message>
        <source>--compare OTHER needs the program file too</source>
        <translation>--compare AUTRE demande aussi le fichier du programme</translation>
    </message>
    <message>
        <source>bad decimal-point rule &quot;%1&quot;: give old or new</source>
        <translation>règle de point décimal « %1 » incorrecte : donnez old ou new</translation>
    </message>
    <message>
        <source>bad stock &quot;%1&quot;: give X0:X1,Y0:Y1,Z0:Z1, each low:high</source>
        <translation>brut « %1 » incorrect : donnez X0:X1,Y0:Y1,Z0:Z1, chacun bas:haut</translation>
    </message>
    <message>
        <source>bad cell count &quot;%1&quot;: give 16 to 8192</source>
        <translation>nombre de cellules « %1 » incorrect : donnez 16 à 8192</translation>
    </message>
    <message>
        <source>--simulate and --heights go with --png, --json or --info</source>
        <translation>--simulate et --heights vont avec --png, --json ou --info</translation>
    </message>
    <message>
        <source>Usage: quarnel [OPTIONS] [FILE]
Shows the tool path of an NC program (ISO G-code) in a window.

  --info             run without a window and print the two status lines
  --png OUT.png      write the picture to a PNG file, without a window
  --svg OUT.svg      write the picture to an SVG file, without a window
  --size WxH         drawing area in pixels for --info, --png and --svg, and the window&apos;s
                     first size (default 627x392; the window&apos;s stored size otherwise)
  --axes PAIR        XY, YX, XZ or ZX (default XY; in the window, its stored pair), or ISO:
                     the oblique view of X Y Z (modern reading), Ctrl+drag turns it;
                     in the window for this session only, not stored
  --thumbnail SIZE FILE OUT.png
                     write the tool path alone, SIZE pixels square on a transparent
                     background, drawing for about a second at most
  --dialect NAME     classic, modern, fanuc or auto (the default): how the program is read;
                     classic: quoted comments, G0-G3, G90, G91; modern: RS-274/NGC, with
                     ( ) and ; comments, planes, R arcs, units, cycles, O-words; fanuc: Fanuc
                     and Haas, with macro B, O-numbered programs, M98, M97 and G65; auto: modern
                     when the program&apos;s first 64 KB have what only it reads, else classic;
                     in the window, for this session (it keeps a reading chosen in its menu)
  --subroutines DIR  modern reading: also look in DIR for NAME.ngc, the file of a called
                     subroutine o&lt;NAME&gt; the program does not define (after the program&apos;s
                     own folder); may be given more than once
  --tools FILE       modern reading: the tool table (LinuxCNC&apos;s format, T1 P1 D6 Z0 ;comment,
                     in inches unless a comment line says &quot;units: mm&quot;) for tool lengths
                     (G43) and cutter compensation (G41, G42); without it tools have no size
  --block-delete     Fanuc reading: skip the blocks that begin with / (the control&apos;s block
                     delete switch on; off by default, the blocks run)
  --decimal-point RULE
                     Fanuc reading: new (the default, X10 is 10 mm or 10 in) or old: a
                     distance word without a decimal point counts least increments, X10
                     is 0.010 mm under G21, 0.0010 in under G20
  --figures          with --info, --png or --svg: print the program&apos;s figures after the
                     status lines: bounds in X, Y, Z, rapid and feed lengths, estimated
                     time, tools, feed and speed ranges, lines, moves, arcs, layers
  --json             run without a window and print the status texts and the figures as
                     one JSON object (names in the manual page); the classic reading sees
                     the viewed pair only and no F, S or T: what it cannot see is null
  --at-line N        with --json: also the machine&apos;s state after line N (the last line
                     when the program is shorter) as &quot;at_line&quot;: position, F, S, T, modes
                     and the machine time elapsed and remaining
  --rapid-rate R     rapids&apos; rate for the estimated time, program units per minute (default
                     5000 mm/min, or the same in in/min); feeds run at their F, dwells (G4 P)
                     count; acceleration is not modelled, so real runs take longer
  --z-range LO:HI    draw only the parts of moves with LO &lt;= Z &lt;= HI (modern reading)
  --layer N          draw only layer N (1 the lowest) of the Z levels of the feed moves, or
                     of 100 equal bands when there are more than 4096 levels (modern)
  --colour MODE      default (all black), depth (feeds by Z, deep darker), tool (by T),
                     feed (by F) or feature (a print&apos;s slicer features), with a legend;
                     printer programs: moves without E are drawn as travel (dashed)
  --travel           draw a print&apos;s travel too; without it a print (a program that feeds
                     filament) is drawn by its extruding moves, fitted to them
  --theme THEME      --png, --svg: light (the classic colours, the default) or dark (the
                     dark rendition the window shows on a dark desktop)
  --compare OTHER    compare the file with the program OTHER: with --png, --svg or in the
                     window one picture of both, what both draw in the usual ink, what
                     only FILE draws in red, only OTHER in green; with --info, --json
                     both programs&apos; figures, their differences and the pixels apart
  --hide-feature NAMES  leave a print&apos;s slicer features out, &apos;,&apos; between their names
                     (&quot;Gap fill,Skirt/Brim&quot;; &apos;_&apos; or &apos;-&apos; for a blank, any case)
  --retractions      mark a print&apos;s retractions (magenta) and primes (blue) where made
  --simulate         with --png, --json or --info: simulate the cut (modern reading): the
                     part is drawn shaded, from above or in the ISO view, and the figures
                     say the stock, the volume removed and the rapids into the stock
  --stock X0:X1,Y0:Y1,Z0:Z1
                     the stock&apos;s box (default: the program&apos;s XY bounds widened by the
                     largest tool&apos;s radius, top at Z 0, bottom below the deepest cut)
  --sim-cells N      cells of the height map along the stock&apos;s longer side (default 1024,
                     16 to 8192)
  --sim-path         draw the tool path over the simulated part
  --heights OUT.pgm  write the height map as a 16-bit PGM (row 0 at the stock&apos;s +Y edge,
                     column 0 at its -X edge; 0 the stock&apos;s bottom, 65535 its top)
  --version          print the version
  --help             print this help
  --                 end of options: the next argument is the file even if it begins with -

--info, --json, --png, --svg and --thumbnail read nothing from the settings file: their output
depends on the command line alone. The window keeps its axis pair, reading, last folder,
marks, figures window, colours, theme, recent files and place in
$XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).

Exit status: 0 the run completed, 1 the file could not be read or written, 2 usage error,
3 (--thumbnail) the time ran out and the thumbnail shows the part drawn so far.
</source>
        <translation>Usage : quarnel [OPTIONS] [FICHIER]
Affiche la trajectoire d&apos;outil d&apos;un programme CN (code G ISO) dans une fenêtre.

  --info             travailler sans fenêtre et afficher les deux lignes d&apos;état
  --png SORTIE.png   écrire l&apos;image dans un fichier PNG, sans fenêtre
  --svg SORTIE.svg   écrire l&apos;image dans un fichier SVG, sans fenêtre
  --size LxH         zone de dessin en pixels pour --info, --png et --svg, et
                     première taille de la fenêtre (627x392 par défaut ; sinon
                     la taille enregistrée)
  --axes COUPLE      XY, YX, XZ ou ZX (XY par défaut ; dans la fenêtre, le
                     couple enregistré), ou ISO : la vue oblique de X Y Z
                     (lecture moderne), Ctrl+glisser la tourne ; dans la fenêtre
                     pour cette session seulement, non enregistré
  --thumbnail TAILLE FICHIER SORTIE.png
                     écrire la trajectoire seule, carré de TAILLE pixels sur
                     fond transparent, tracée en une seconde environ au plus
  --dialect NOM      classic, modern, fanuc ou auto (par défaut) : comment lire
                     le programme ; classic : commentaires entre guillemets,
                     G0-G3, G90, G91 ; modern : RS-274/NGC, avec commentaires
                     ( ) et ;, plans, arcs en R, unités, cycles, mots O ;
                     fanuc : Fanuc et Haas, avec macro B, programmes
                     numérotés O, M98, M97 et G65 ; auto : modern quand les 64
                     premiers Ko du programme contiennent ce qu&apos;elle seule lit,
                     sinon classic ; dans la fenêtre, pour cette session (elle
                     garde une lecture choisie dans son menu)
  --subroutines REP  lecture moderne : chercher aussi dans REP le fichier
                     NOM.ngc d&apos;un sous-programme o&lt;NOM&gt; appelé que le programme
                     ne définit pas (après le dossier du programme) ; peut être
                     donné plusieurs fois
  --tools FICHIER    lecture moderne : la table d&apos;outils (format de LinuxCNC,
                     T1 P1 D6 Z0 ;commentaire, en pouces sauf si une ligne de
                     commentaire dit &quot;units: mm&quot;) pour les longueurs d&apos;outil
                     (G43) et la correction de rayon (G41, G42) ; sans elle les
                     outils n&apos;ont pas de dimension
  --block-delete     lecture Fanuc : sauter les blocs qui commencent par /
                     (saut de bloc de la commande activé ; désactivé par
                     défaut, les blocs sont exécutés)
  --decimal-point RÈGLE
                     lecture Fanuc : new (par défaut, X10 vaut 10 mm ou
                     10 po) ou old : un mot de déplacement sans point décimal
                     compte en plus petits incréments, X10 vaut 0,010 mm en
                     G21, 0,0010 po en G20
  --figures          avec --info, --png ou --svg : afficher les chiffres clés du
                     programme après les lignes d&apos;état : limites en X, Y, Z,
                     longueurs en rapide et en travail, temps estimé, outils,
                     plages d&apos;avance et de vitesse de broche, lignes,
                     déplacements, arcs, couches
  --json             travailler sans fenêtre et afficher les textes d&apos;état et
                     les chiffres clés en un objet JSON (noms dans la page de
                     manuel) ; la lecture classique ne voit que le couple
                     affiché et ni F, ni S, ni T : ce qu&apos;elle ne voit pas vaut
                     null
  --at-line N        avec --json : en plus, l&apos;état de la machine après la ligne
                     N (la dernière ligne si le programme est plus court) en
                     &quot;at_line&quot; : position, F, S, T, modes et le temps machine
                     écoulé et restant
  --rapid-rate R     vitesse des rapides pour le temps estimé, en unités du
                     programme par minute (5000 mm/min par défaut, ou la même
                     valeur en in/min) ; les avances suivent leur F, les
                     temporisations (G4 P) comptent ; l&apos;accélération n&apos;est pas
                     modélisée, l&apos;usinage réel dure donc plus longtemps
  --z-range BAS:HAUT ne tracer que les parties des déplacements où
                     BAS &lt;= Z &lt;= HAUT (lecture moderne)
  --layer N          ne tracer que la couche N (1 la plus basse) des niveaux Z
                     des déplacements en travail, ou de 100 tranches égales
                     au-delà de 4096 niveaux (moderne)
  --colour MODE      default (tout en noir), depth (avances selon Z, plus sombre
                     en profondeur), tool (selon T), feed (selon F) ou feature
                     (les zones du trancheur), avec une légende ; programmes
                     d&apos;imprimante : les déplacements sans E sont tracés comme
                     déplacements à vide (en tirets)
  --travel           tracer aussi les déplacements à vide d&apos;une impression ;
                     sans cette option une impression (un programme qui pousse
                     du filament) est tracée par ses déplacements d&apos;extrusion,
                     ajustée sur eux
  --theme THÈME      --png, --svg : light (les couleurs classiques, par défaut)
                     ou dark (le rendu sombre que montre la fenêtre sur un
                     bureau sombre)
  --compare AUTRE    comparer le fichier au programme AUTRE : avec --png, --svg
                     ou dans la fenêtre, une seule image des deux, ce que les
                     deux tracent dans la couleur habituelle, ce que seul
                     FICHIER trace en rouge, ce que seul AUTRE trace en vert ;
                     avec --info, --json les chiffres clés des deux programmes,
                     leurs différences et les pixels qui diffèrent
  --hide-feature NOMS
                     omettre des zones du trancheur d&apos;une impression, &apos;,&apos; entre
                     leurs noms (&quot;Gap fill,Skirt/Brim&quot; ; &apos;_&apos; ou &apos;-&apos; pour une
                     espace, majuscules ou minuscules indifféremment)
  --retractions      marquer les rétractions (magenta) et les réamorçages (bleu)
                     d&apos;une impression là où ils ont lieu
  --simulate         avec --png, --json ou --info : simuler l&apos;usinage (lecture
                     moderne) : la pièce ombrée, vue de dessus ou en vue ISO ;
                     les chiffres clés donnent le brut, le volume enlevé et les
                     rapides dans le brut
  --stock X0:X1,Y0:Y1,Z0:Z1
                     le bloc du brut (par défaut : les limites XY du programme
                     élargies du rayon du plus grand outil, le dessus à Z 0, le
                     dessous sous la passe la plus profonde)
  --sim-cells N      cellules de la carte des hauteurs le long du plus grand
                     côté du brut (1024 par défaut, de 16 à 8192)
  --sim-path         tracer le parcours d&apos;outil sur la pièce simulée
  --heights SORTIE.pgm
                     écrire la carte des hauteurs en PGM 16 bits (ligne 0 au
                     bord +Y du brut, colonne 0 à son bord -X ; 0 son dessous,
                     65535 son dessus)
  --version          afficher la version
  --help             afficher cette aide
  --                 fin des options : l&apos;argument suivant est le fichier, même
                     s&apos;il commence par -

--info, --json, --png, --svg et --thumbnail ne lisent rien dans le fichier de
réglages : leur résultat ne dépend que de la ligne de commande. La fenêtre garde
son couple d&apos;axes, sa lecture, le dernier dossier, les repères, la fenêtre des
chiffres clés, les couleurs, le thème, les fichiers récents et sa position dans
$XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).

Code de sortie : 0 le traitement est complet, 1 le fichier n&apos;a pu être lu ou
écrit, 2 erreur d&apos;utilisation, 3 (--thumbnail) le temps est écoulé et la
vignette montre la partie tracée.
</translation>
    </message>
</context>
<context>
    <name>CompareShell</name>
    <message>
        <source>The compared program&apos;s text</source>
        <translation>Texte du programme comparé</translation>
    </message>
    <message>
        <source>Compare with...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <source>End comparison</source>
        <translation>Terminer la comparaison</translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation>Différence suivante</translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation>Différence précédente</translation>
    </message>
    <message>
        <source>no more differences</source>
        <translation>aucune autre différence</translation>
    </message>
    <message>
        <source>the lines are still being compared</source>
        <translation>la comparaison des lignes est en cours</translation>
    </message>
    <message>
        <source>difference %1 of %2: line %3 here, line %4 in %5</source>
        <translation>différence %1 sur %2 : ligne %3 ici, ligne %4 dans %5</translation>
    </message>
    <message>
        <source>both</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>seulement %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 est illisible</translation>
    </message>
    <message>
        <source>the pictures are the same</source>
        <translation>les images sont identiques</translation>
    </message>
    <message>
        <source>%1 pixels only here, %2 only there</source>
        <translation>%1 pixels seulement ici, %2 seulement dans l&apos;autre</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) in the text</source>
        <translation>
            <numerusform>%n différence dans le texte</numerusform>
            <numerusform>%n différences dans le texte</numerusform>
        </translation>
    </message>
    <message>
        <source> (F7, Shift+F7)</source>
        <translation> (F7, Maj+F7)</translation>
    </message>
    <message>
        <source>gave up resynchronising at line %1 (%2 there), %3 times</source>
        <translation>resynchronisation abandonnée %3 fois, la première à la ligne %1 (%2 dans l&apos;autre)</translation>
    </message>
</context>
<context>
    <name>FileShell</name>
    <message>
        <source>Quarnel</source>
        <translation>Quarnel</translation>
    </message>
</context>
<context>
    <name>LayerShell</name>
    <message>
        <source>layers need the modern reading (Ctrl+D)</source>
        <translation>les couches demandent la lecture moderne (Ctrl+D)</translation>
    </message>
    <message>
        <source>layers: the program is still being read</source>
        <translation>couches : le programme est encore en lecture</translation>
    </message>
    <message>
        <source>no layers: the program has no feed moves</source>
        <translation>pas de couches : le programme n&apos;a aucun déplacement en avance travail</translation>
    </message>
    <message>
        <source>all of Z: 1 layer</source>
        <translation>tout Z : 1 couche</translation>
    </message>
    <message>
        <source>all of Z: %1 layers</source>
        <translation>tout Z : %1 couches</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>layers 1 to %1 of %2: Z up to %3</source>
        <translation>couches 1 à %1 sur %2 : Z jusqu&apos;à %3</translation>
    </message>
    <message>
        <source>layer %1 of %2: Z %3</source>
        <translation>couche %1 sur %2 : Z %3</translation>
    </message>
    <message>
        <source>layers %1 to %2 of %3: Z %4 to %5</source>
        <translation>couches %1 à %2 sur %3 : Z %4 à %5</translation>
    </message>
    <message>
        <source>, up to move %1 of %2</source>
        <translation>, jusqu&apos;au déplacement %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MachineStateShell</name>
    <message>
        <source>Machine state</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Position, feed, speed, tool, modes and machine time after the selected line</source>
        <translation>Position, avance, vitesse de broche, outil, modes et temps machine après la ligne sélectionnée</translation>
    </message>
</context>
<context>
    <name>NoteShell</name>
    <message>
        <source>1 line the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) was passed over</source>
        <translation>1 ligne que la lecture ne peut suivre (codes que RS-274/NGC ne définit pas, lignes trop longues) a été ignorée</translation>
    </message>
    <message>
        <source>%1 lines the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) were passed over</source>
        <translation>%1 lignes que la lecture ne peut suivre (codes que RS-274/NGC ne définit pas, lignes trop longues) ont été ignorées</translation>
    </message>
    <message>
        <source>this program has ( ) or ; comments; %2 reads it as an RS-274/NGC program</source>
        <translation>ce programme a des commentaires « ( ) » ou « ; » ; %2 le lit comme un programme RS-274/NGC</translation>
    </message>
    <message>
        <source>automatic choice: the Fanuc reading (Fanuc / Haas)</source>
        <translation>choix automatique : la lecture Fanuc (Fanuc / Haas)</translation>
    </message>
    <message>
        <source>automatic choice: the modern reading (RS-274/NGC)</source>
        <translation>choix automatique : la lecture moderne (RS-274/NGC)</translation>
    </message>
    <message>
        <source>automatic choice: the classic reading</source>
        <translation>choix automatique : la lecture classique</translation>
    </message>
</context>
<context>
    <name>PrintShell</name>
    <message>
        <source>Print&apos;s travel</source>
        <translation>Déplacements à vide de l&apos;impression</translation>
    </message>
    <message>
        <source>Retractions and primes</source>
        <translation>Rétractions et réamorçages</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Features shown</source>
        <translation>Zones affichées</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Open recent</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>%1 is no longer there</source>
        <translation>%1 n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>SaveShell</name>
    <message>
        <source>saved as %1</source>
        <translation>enregistrée sous %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>The picture was not saved.
%1</source>
        <translation>L&apos;image n&apos;a pas été enregistrée.
%1</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>the settings file is over %1 KiB: only its start was read, and it is not written back</source>
        <translation>le fichier de réglages dépasse %1 Kio : seul son début a été lu, et il ne sera pas réécrit</translation>
    </message>
    <message>
        <source>settings not understood, their defaults used: %1</source>
        <translation>réglages non compris, valeurs par défaut utilisées : %1</translation>
    </message>
</context>
<context>
    <name>SimulationShell</name>
    <message>
        <source>Simulate</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>The picture shows the part as the program cuts it from the stock</source>
        <translation>L’image montre la pièce telle que le programme la taille dans le brut</translation>
    </message>
    <message>
        <source>The classic reading cannot simulate the cut: choose the modern or the Fanuc reading</source>
        <translation>La lecture classique ne peut pas simuler la coupe : choisissez la lecture moderne ou Fanuc</translation>
    </message>
</context>
<context>
    <name>ThemeShell</name>
    <message>
        <source>Automatic (as the desktop)</source>
        <translation>Automatique (comme le bureau)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>ToolTableShell</name>
    <message>
        <source>Tool table...</source>
        <translation>Table d&apos;outils...</translation>
    </message>
    <message>
        <source>Tool table (%1)...</source>
        <translation>Table d&apos;outils (%1)...</translation>
    </message>
</context>
<context>
    <name>ViewExtras</name>
    <message>
        <source>Black (default)</source>
        <translation>Noir (par défaut)</translation>
    </message>
    <message>
        <source>By depth</source>
        <translation>Selon la profondeur</translation>
    </message>
    <message>
        <source>By tool</source>
        <translation>Selon l&apos;outil</translation>
    </message>
    <message>
        <source>By feed</source>
        <translation>Selon l&apos;avance</translation>
    </message>
    <message>
        <source>By feature</source>
        <translation>Selon la zone d&apos;impression</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres clés</translation>
    </message>
    <message>
        <source>The figures show once a program has been read.</source>
        <translation>Les chiffres clés s&apos;affichent une fois le programme lu.</translation>
    </message>
    <message>
        <source>Colours (modern reading)</source>
        <translation>Couleurs (lecture moderne)</translation>
    </message>
</context>
</TS>
