<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Quarnel...</source>
        <translation>Über Quarnel...</translation>
    </message>
    <message>
        <source>This program can show ISO NC code</source>
        <translation>Dieses Programm zeigt NC-Programme in ISO-Code an</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quarnel developers</source>
        <translation>Die Quarnel-Entwickler</translation>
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
        <translation>Strg+O, Datei hineinziehen</translation>
    </message>
    <message>
        <source>open a program</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>F5, Ctrl+R</source>
        <translation>F5, Strg+R</translation>
    </message>
    <message>
        <source>read the program again</source>
        <translation>Programm neu einlesen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>save the picture as shown (PNG or SVG)</source>
        <translation>Bild wie angezeigt speichern (PNG oder SVG)</translation>
    </message>
    <message>
        <source>wheel, + and -</source>
        <translation>Mausrad, + und -</translation>
    </message>
    <message>
        <source>zoom about the pointer, about the middle</source>
        <translation>zoomen um den Mauszeiger, um die Bildmitte</translation>
    </message>
    <message>
        <source>drag, arrows, PageUp/PageDown</source>
        <translation>Ziehen, Pfeiltasten, Bild auf/Bild ab</translation>
    </message>
    <message>
        <source>pan</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <source>Home, Ctrl+0, double-click</source>
        <translation>Pos1, Strg+0, Doppelklick</translation>
    </message>
    <message>
        <source>back to the fit</source>
        <translation>zurück zur eingepassten Ansicht</translation>
    </message>
    <message>
        <source>click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>the program line drawn there</source>
        <translation>die Programmzeile, die dort gezeichnet ist</translation>
    </message>
    <message>
        <source>Shift+drag</source>
        <translation>Umschalt+Ziehen</translation>
    </message>
    <message>
        <source>measure a distance (Esc or a click ends it)</source>
        <translation>einen Abstand messen (Esc oder ein Klick beendet es)</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4</source>
        <translation>Strg+1 bis Strg+4</translation>
    </message>
    <message>
        <source>the axis pair XY, YX, XZ, ZX</source>
        <translation>das Achsenpaar XY, YX, XZ, ZX</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Strg+5</translation>
    </message>
    <message>
        <source>the oblique view of X Y Z (modern reading); again: back to the isometric angles</source>
        <translation>die Schrägansicht von X Y Z (moderne Lesart); nochmals: zurück zu den isometrischen Winkeln</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Strg+Ziehen</translation>
    </message>
    <message>
        <source>in the oblique view: turn (across) and tilt (up and down)</source>
        <translation>in der Schrägansicht: drehen (quer) und kippen (auf und ab)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Strg+D</translation>
    </message>
    <message>
        <source>read the program as RS-274/NGC (modern) or classic</source>
        <translation>Programm als RS-274/NGC (modern) oder klassisch lesen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>the program&apos;s text beside the picture</source>
        <translation>der Programmtext neben dem Bild</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>go to a line of the program</source>
        <translation>zu einer Programmzeile springen</translation>
    </message>
    <message>
        <source>Ctrl+F, F3, Shift+F3</source>
        <translation>Strg+F, F3, Umschalt+F3</translation>
    </message>
    <message>
        <source>find a text in the program, the next and the previous</source>
        <translation>Text im Programm suchen, weitersuchen vorwärts und rückwärts</translation>
    </message>
    <message>
        <source>click a line, Up/Down</source>
        <translation>Klick auf eine Zeile, Pfeil auf/ab</translation>
    </message>
    <message>
        <source>its move in the picture</source>
        <translation>ihre Bewegung im Bild</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>step through the path: up to a line, the rest dimmed</source>
        <translation>die Bahn schrittweise durchgehen: bis zu einer Zeile, der Rest abgeblendet</translation>
    </message>
    <message>
        <source>Ctrl+Left/Right, with Shift</source>
        <translation>Strg+Links/Rechts, mit Umschalt</translation>
    </message>
    <message>
        <source>while stepping: a line back or on, a hundred</source>
        <translation>beim schrittweisen Durchgehen: eine Zeile zurück oder vor, hundert</translation>
    </message>
    <message>
        <source>Ctrl+Home/End, Space</source>
        <translation>Strg+Pos1/Ende, Leertaste</translation>
    </message>
    <message>
        <source>while stepping: the first or last line; play and pause</source>
        <translation>beim schrittweisen Durchgehen: erste oder letzte Zeile; Abspielen und Anhalten</translation>
    </message>
    <message>
        <source>Ctrl+Up/Down</source>
        <translation>Strg+Pfeil auf/ab</translation>
    </message>
    <message>
        <source>one layer of Z up or down (modern reading)</source>
        <translation>eine Z-Schicht höher oder tiefer (moderne Lesart)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up/Down</source>
        <translation>Strg+Umschalt+Pfeil auf/ab</translation>
    </message>
    <message>
        <source>a layer up or down, with all the layers below it</source>
        <translation>eine Schicht höher oder tiefer, mit allen Schichten darunter</translation>
    </message>
    <message>
        <source>Ctrl+Alt+0</source>
        <translation>Strg+Alt+0</translation>
    </message>
    <message>
        <source>all of Z again</source>
        <translation>wieder ganz Z</translation>
    </message>
    <message>
        <source>right-click, Menu, Shift+F10</source>
        <translation>Rechtsklick, Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>das Menü</translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation>F1, ?</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>end a save, a measure, the find or the step-through; leave the listing</source>
        <translation>Speichern, Messen, Suche oder schrittweises Durchgehen beenden; Programmtext verlassen</translation>
    </message>
    <message>
        <source>Ctrl+W, Ctrl+Q, Alt+F4</source>
        <translation>Strg+W, Strg+Q, Alt+F4</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quarnel keys</source>
        <translation>Quarnel-Tasten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Strg+Umschalt+O</translation>
    </message>
    <message>
        <source>compare the program with another; F7, Shift+F7: the next and previous difference</source>
        <translation>das Programm mit einem anderen vergleichen; F7, Umschalt+F7: nächster und voriger Unterschied</translation>
    </message>
</context>
<context>
    <name>CLayerBar</name>
    <message>
        <source>and all below</source>
        <translation>und alle darunter</translation>
    </message>
    <message>
        <source>This layer and every one below it (Ctrl+Shift+Up, Ctrl+Shift+Down)</source>
        <translation>Diese Schicht und alle darunter (Strg+Umschalt+Pfeil auf, Strg+Umschalt+Pfeil ab)</translation>
    </message>
    <message>
        <source>All of Z (Ctrl+Alt+0)</source>
        <translation>Ganz Z (Strg+Alt+0)</translation>
    </message>
    <message>
        <source>Close the layer bar: all of Z</source>
        <translation>Schichtleiste schließen: ganz Z</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>The lowest and the highest layer shown, the lowest at the left (Ctrl+Up, Ctrl+Down)</source>
        <translation>Die unterste und die oberste gezeigte Schicht, die unterste links (Strg+Pfeil auf, Strg+Pfeil ab)</translation>
    </message>
    <message>
        <source>The top layer shown up to this move of it</source>
        <translation>Die oberste gezeigte Schicht bis zu dieser Bewegung</translation>
    </message>
    <message>
        <source>Layers shown, lowest and highest</source>
        <translation>Gezeigte Schichten, unterste und oberste</translation>
    </message>
    <message>
        <source>Moves of the top layer shown</source>
        <translation>Bewegungen der obersten gezeigten Schicht</translation>
    </message>
</context>
<context>
    <name>CListingPane</name>
    <message>
        <source>Find in the program</source>
        <translation>Im Programm suchen</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Zeile (1 bis %1):</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>suche...</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>looking... %1 %</source>
        <translation>suche... %1 %</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Suchtext löschen</translation>
    </message>
</context>
<context>
    <name>CListingView</name>
    <message>
        <source>Program text</source>
        <translation>Programmtext</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>CMachineStatePane</name>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Elapsed %1  left %2</source>
        <translation>Laufzeit %1  Rest %2</translation>
    </message>
    <message>
        <source>Machine state</source>
        <translation>Maschinenzustand</translation>
    </message>
    <message>
        <source>Select a line, or step through the program,
for the machine&apos;s state after it.</source>
        <translation>Eine Zeile wählen oder schrittweise durchgehen,
um den Maschinenzustand danach zu sehen.</translation>
    </message>
</context>
<context>
    <name>CPictureView</name>
    <message>
        <source>line %1: not read in this view</source>
        <translation>Zeile %1: in dieser Ansicht nicht gelesen</translation>
    </message>
    <message>
        <source>line %1: no move drawn here; the tool at %2</source>
        <translation>Zeile %1: hier keine Bewegung gezeichnet; Werkzeug bei %2</translation>
    </message>
    <message>
        <source>line %1: from %2 to %3</source>
        <translation>Zeile %1: von %2 nach %3</translation>
    </message>
    <message>
        <source>no move drawn within %1 pixels</source>
        <translation>keine Bewegung im Umkreis von %1 Pixeln</translation>
    </message>
    <message>
        <source>Measure: drag from one point to the other</source>
        <translation>Messen: von einem Punkt zum anderen ziehen</translation>
    </message>
    <message>
        <source>saving the picture: %1 %   (Esc cancels)</source>
        <translation>Bild wird gespeichert: %1 %   (Esc bricht ab)</translation>
    </message>
    <message>
        <source>saved as %1</source>
        <translation>gespeichert als %1</translation>
    </message>
    <message>
        <source>save cancelled</source>
        <translation>Speichern abgebrochen</translation>
    </message>
    <message>
        <source>the measure needs one of the four axis pairs</source>
        <translation>Messen geht nur in einem der vier Achsenpaare</translation>
    </message>
    <message>
        <source>looking for the line drawn here...</source>
        <translation>suche die hier gezeichnete Zeile...</translation>
    </message>
    <message>
        <source>No program shown.
Open one with Ctrl+O, or drop a file here.</source>
        <translation>Kein Programm geladen.
Mit Strg+O öffnen oder eine Datei hierher ziehen.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>this is not a text program</source>
        <translation>das ist kein Programm in Textform</translation>
    </message>
    <message>
        <source>Tool path</source>
        <translation>Werkzeugbahn</translation>
    </message>
</context>
<context>
    <name>CQuarnelApp</name>
    <message>
        <source>quarnel: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); --png AUSGABE.png oder --info arbeiten ohne Fenster
</translation>
    </message>
    <message>
        <source>quarnel: cannot open the display &quot;%1&quot;; use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel: die Anzeige &quot;%1&quot; lässt sich nicht öffnen; --png AUSGABE.png oder --info arbeiten ohne Fenster
</translation>
    </message>
</context>
<context>
    <name>CQuarnelDlg</name>
    <message>
        <source>NC programs (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;All files (*)</source>
        <translation>NC-Programme (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open NC program</source>
        <translation>NC-Programm öffnen</translation>
    </message>
    <message>
        <source>Tool tables (*.tbl);;All files (*)</source>
        <translation>Werkzeugtabellen (*.tbl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tool table</source>
        <translation>Werkzeugtabelle</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Oblique view (needs the modern reading, Ctrl+D)</source>
        <translation>Schrägansicht (braucht die moderne Lesart, Strg+D)</translation>
    </message>
    <message>
        <source>Quarnel</source>
        <translation>Quarnel</translation>
    </message>
    <message>
        <source>X Y Z seen from the isometric direction; Ctrl+drag turns and tilts it</source>
        <translation>X Y Z aus isometrischer Richtung gesehen; Strg+Ziehen dreht und kippt die Ansicht</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Tool table...</source>
        <translation>Werkzeugtabelle...</translation>
    </message>
    <message>
        <source>The tools&apos; diameters and lengths for the modern reading, in LinuxCNC&apos;s format</source>
        <translation>Durchmesser und Längen der Werkzeuge für die moderne Lesart, im Format von LinuxCNC</translation>
    </message>
    <message>
        <source>No tool table</source>
        <translation>Keine Werkzeugtabelle</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Modern dialect (RS-274/NGC)</source>
        <translation>Moderner Dialekt (RS-274/NGC)</translation>
    </message>
    <message>
        <source>Fanuc / Haas</source>
        <translation>Fanuc / Haas</translation>
    </message>
    <message>
        <source>Automatic reading</source>
        <translation>Lesart automatisch wählen</translation>
    </message>
    <message>
        <source>The modern dialect when the program&apos;s start shows it, else the classic one</source>
        <translation>Der moderne Dialekt, wenn der Programmanfang ihn zeigt, sonst der klassische</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Drag from one point to another; Shift+drag measures at any time</source>
        <translation>Von einem Punkt zum anderen ziehen; Umschalt+Ziehen misst jederzeit</translation>
    </message>
    <message>
        <source>Origin mark</source>
        <translation>Nullpunktmarke</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Maßstabsleiste</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Programmtext</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Step through</source>
        <translation>Schrittweise durchgehen</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Vorige Zeile</translation>
    </message>
    <message>
        <source>A hundred lines on</source>
        <translation>Hundert Zeilen vor</translation>
    </message>
    <message>
        <source>A hundred lines back</source>
        <translation>Hundert Zeilen zurück</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Layer up</source>
        <translation>Schicht höher</translation>
    </message>
    <message>
        <source>Layer down</source>
        <translation>Schicht tiefer</translation>
    </message>
    <message>
        <source>Layer up, and all below</source>
        <translation>Schicht höher, mit allen darunter</translation>
    </message>
    <message>
        <source>Layer down, and all below</source>
        <translation>Schicht tiefer, mit allen darunter</translation>
    </message>
    <message>
        <source>All of Z</source>
        <translation>Ganz Z</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasten...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>XY coordinates</source>
        <translation>XY-Koordinaten</translation>
    </message>
    <message>
        <source>YX coordinates</source>
        <translation>YX-Koordinaten</translation>
    </message>
    <message>
        <source>XZ coordinates</source>
        <translation>XZ-Koordinaten</translation>
    </message>
    <message>
        <source>ZX coordinates</source>
        <translation>ZX-Koordinaten</translation>
    </message>
    <message>
        <source>Oblique view</source>
        <translation>Schrägansicht</translation>
    </message>
    <message>
        <source>Quarnel menu</source>
        <translation>Quarnel-Menü</translation>
    </message>
    <message>
        <source>Block delete</source>
        <translation>Satzunterdrückung</translation>
    </message>
    <message>
        <source>Fanuc / Haas: the blocks that begin with / are skipped</source>
        <translation>Fanuc / Haas: Sätze, die mit / beginnen, werden übersprungen</translation>
    </message>
    <message>
        <source>Old decimal point (X10 = 0.010 mm)</source>
        <translation>Alte Dezimalpunkt-Regel (X10 = 0,010 mm)</translation>
    </message>
    <message>
        <source>Fanuc / Haas: a distance without a decimal point counts least increments</source>
        <translation>Fanuc / Haas: ein Weg ohne Dezimalpunkt zählt kleinste Inkremente</translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>The path up to this line (Ctrl+Left, Ctrl+Right)</source>
        <translation>Die Bahn bis zu dieser Zeile (Strg+Links, Strg+Rechts)</translation>
    </message>
    <message>
        <source> lines/s</source>
        <translation> Zeilen/s</translation>
    </message>
    <message>
        <source>The pace of the play</source>
        <translation>Tempo des Abspielens</translation>
    </message>
    <message>
        <source>End the step-through</source>
        <translation>Schrittweises Durchgehen beenden</translation>
    </message>
    <message>
        <source>end of %1 lines</source>
        <translation>Ende von %1 Zeilen</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>Line shown</source>
        <translation>Gezeigte Zeile</translation>
    </message>
    <message>
        <source>Pace of the play</source>
        <translation>Abspieltempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Step-through</source>
        <translation>Schrittweises Durchgehen</translation>
    </message>
    <message>
        <source>by lines</source>
        <translation>zeilenweise</translation>
    </message>
    <message>
        <source>%1× time</source>
        <translation>%1× Zeit</translation>
    </message>
    <message>
        <source>Play at a pace of lines, or at a multiple of the machine&apos;s time</source>
        <translation>Abspielen mit einem Tempo in Zeilen oder mit einem Vielfachen der Maschinenzeit</translation>
    </message>
    <message>
        <source>The machine time elapsed after the line, and what is left of the program&apos;s estimate</source>
        <translation>Die bis nach der Zeile verstrichene Maschinenzeit und der Rest der geschätzten Programmzeit</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, noch %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>bad rapid rate &quot;%1&quot;: give units per minute above 0</source>
        <translation>ungültiger Eilgangvorschub &quot;%1&quot;: Einheiten pro Minute über 0 angeben</translation>
    </message>
    <message>
        <source>bad Z range &quot;%1&quot;: give LOW:HIGH, such as -5:0</source>
        <translation>ungültiger Z-Bereich &quot;%1&quot;: UNTEN:OBEN angeben, etwa -5:0</translation>
    </message>
    <message>
        <source>bad layer &quot;%1&quot;: give 1 (the lowest) or more</source>
        <translation>ungültige Schicht &quot;%1&quot;: 1 (die unterste) oder mehr angeben</translation>
    </message>
    <message>
        <source>bad colour mode &quot;%1&quot;: give default, depth, tool, feed or feature</source>
        <translation>ungültige Farbgebung &quot;%1&quot;: default, depth, tool, feed oder feature angeben</translation>
    </message>
    <message>
        <source>--thumbnail needs SIZE, the program file and the PNG file</source>
        <translation>--thumbnail braucht GRÖSSE, die Programmdatei und die PNG-Datei</translation>
    </message>
    <message>
        <source>bad thumbnail size &quot;%1&quot;: give 1 to 1024</source>
        <translation>ungültige Vorschaugröße &quot;%1&quot;: 1 bis 1024 angeben</translation>
    </message>
    <message>
        <source>bad size &quot;%1&quot;: give WIDTHxHEIGHT, 1 to 16000 each</source>
        <translation>ungültige Größe &quot;%1&quot;: BREITExHÖHE angeben, je 1 bis 16000</translation>
    </message>
    <message>
        <source>bad axes &quot;%1&quot;: give XY, YX, XZ, ZX or ISO</source>
        <translation>ungültige Achsen &quot;%1&quot;: XY, YX, XZ, ZX oder ISO angeben</translation>
    </message>
    <message>
        <source>bad dialect &quot;%1&quot;: give classic, modern, fanuc or auto</source>
        <translation>ungültiger Dialekt &quot;%1&quot;: classic, modern, fanuc oder auto angeben</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>keine Programmdatei angegeben</translation>
    </message>
    <message>
        <source>give --z-range or --layer, not both</source>
        <translation>entweder --z-range oder --layer angeben, nicht beide</translation>
    </message>
    <message>
        <source>bad theme &quot;%1&quot;: give light or dark</source>
        <translation>ungültiges Farbschema &quot;%1&quot;: light oder dark angeben</translation>
    </message>
    <message>
        <source>bad feature &quot;%1&quot;: give the slicer&apos;s names, such as &quot;Gap fill,Skirt/Brim&quot;</source>
        <translation>ungültiger Druckbereich &quot;%1&quot;: die Namen des Slicers angeben, etwa &quot;Gap fill,Skirt/Brim&quot;</translation>
    </message>
    <message>
        <source>bad line &quot;%1&quot;: give 1 (the first line) or more</source>
        <translation>ungültige Zeile &quot;%1&quot;: 1 (die erste Zeile) oder mehr angeben</translation>
    </message>
    <message>
        <source>--at-line needs --json</source>
        <translation>--at-line braucht --json</translation>
    </message>
    <message>
        <source>--compare draws with --png, --svg, --info, --json or in the window, not --thumbnail</source>
        <translation>--compare zeichnet mit --png, --svg, --info, --json oder im Fenster, nicht mit --thumbnail</translation>
    </message>
    <message>
        <source>--compare OTHER needs the program file too</source>
        <translation>--compare ANDERES braucht auch die Programmdatei</translation>
    </message>
    <message>
        <source>bad decimal-point rule &quot;%1&quot;: give old or new</source>
        <translation>ungültige Dezimalpunkt-Regel &quot;%1&quot;: old oder new angeben</translation>
    </message>
    <message>
        <source>bad stock &quot;%1&quot;: give X0:X1,Y0:Y1,Z0:Z1, each low:high</source>
        <translation>ungültiges Rohteil &quot;%1&quot;: X0:X1,Y0:Y1,Z0:Z1 angeben, jeweils unten:oben</translation>
    </message>
    <message>
        <source>bad cell count &quot;%1&quot;: give 16 to 8192</source>
        <translation>ungültige Zellenzahl &quot;%1&quot;: 16 bis 8192 angeben</translation>
    </message>
    <message>
        <source>--simulate and --heights go with --png, --json or --info</source>
        <translation>--simulate und --heights gehen mit --png, --json oder --info</translation>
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
        <translation>Aufruf: quarnel [OPTIONEN] [DATEI]
Zeigt die Werkzeugbahn eines NC-Programms (ISO-G-Code) in einem Fenster.

  --info             ohne Fenster laufen und die zwei Statuszeilen ausgeben
  --png AUS.png      das Bild ohne Fenster in eine PNG-Datei schreiben
  --svg AUS.svg      das Bild ohne Fenster in eine SVG-Datei schreiben
  --size BxH         Zeichenfläche in Pixeln für --info, --png und --svg und die
                     erste Größe des Fensters (Vorgabe 627x392; sonst die
                     gespeicherte Größe)
  --axes PAAR        XY, YX, XZ oder ZX (Vorgabe XY; im Fenster das gespeicherte
                     Paar), oder ISO: die Schrägansicht von X Y Z (moderne
                     Lesart), Strg+Ziehen dreht sie; im Fenster nur für diese
                     Sitzung, nicht gespeichert
  --thumbnail GRÖSSE DATEI AUS.png
                     nur die Werkzeugbahn schreiben, GRÖSSE Pixel im Quadrat auf
                     durchsichtigem Grund, höchstens etwa eine Sekunde lang
                     gezeichnet
  --dialect NAME     classic, modern, fanuc oder auto (Vorgabe): wie das
                     Programm gelesen wird; classic: Kommentare in
                     Anführungszeichen, G0-G3, G90, G91; modern: RS-274/NGC, mit
                     ( )- und ;-Kommentaren, Ebenen, R-Kreisen, Maßeinheiten,
                     Zyklen, O-Wörtern; fanuc: Fanuc und Haas, mit Makro B,
                     O-Programmnummern, M98, M97 und G65; auto: modern, wenn die
                     ersten 64 KB des Programms etwas enthalten, das nur diese
                     Lesart liest, sonst classic; im Fenster für diese Sitzung
                     (es behält eine im Menü gewählte Lesart)
  --subroutines VERZ modern: auch in VERZ nach NAME.ngc suchen, der Datei eines
                     gerufenen Unterprogramms o&lt;NAME&gt;, das das Programm nicht
                     selbst enthält (nach dem Ordner des Programms); mehrfach
                     angebbar
  --tools DATEI      modern: die Werkzeugtabelle (Format von LinuxCNC,
                     T1 P1 D6 Z0 ;Kommentar, in Zoll, außer eine Kommentarzeile
                     sagt &quot;units: mm&quot;) für Werkzeuglängen (G43) und
                     Radiuskorrektur (G41, G42); ohne sie haben Werkzeuge kein
                     Maß
  --block-delete     Fanuc-Lesart: Sätze, die mit / beginnen, überspringen
                     (Satzunterdrückung der Steuerung ein; aus als Vorgabe,
                     die Sätze laufen)
  --decimal-point REGEL
                     Fanuc-Lesart: new (Vorgabe, X10 ist 10 mm oder 10 Zoll)
                     oder old: ein Wegwort ohne Dezimalpunkt zählt kleinste
                     Inkremente, X10 ist 0,010 mm unter G21, 0,0010 Zoll
                     unter G20
  --figures          mit --info, --png oder --svg: nach den Statuszeilen die
                     Kennzahlen des Programms ausgeben: Grenzen in X, Y, Z,
                     Eilgang- und Vorschubwege, geschätzte Zeit, Werkzeuge,
                     Vorschub- und Drehzahlbereich, Zeilen, Bewegungen,
                     Kreisbögen, Schichten
  --json             ohne Fenster laufen und die Statustexte und Kennzahlen als
                     ein JSON-Objekt ausgeben (Namen in der Handbuchseite); die
                     klassische Lesart sieht nur das gezeigte Paar und kein F, S
                     oder T: was sie nicht sieht, ist null
  --at-line N        mit --json: dazu der Maschinenzustand nach Zeile N (der
                     letzten Zeile, wenn das Programm kürzer ist) als &quot;at_line&quot;:
                     Position, F, S, T, modale Codes und die verstrichene und
                     die verbleibende Maschinenzeit
  --rapid-rate R     Eilgangvorschub für die geschätzte Zeit, Programmeinheiten
                     pro Minute (Vorgabe 5000 mm/min, oder derselbe Wert in
                     in/min); Vorschübe laufen mit ihrem F, Verweilzeiten (G4 P)
                     zählen mit; Beschleunigung ist nicht berücksichtigt, der
                     echte Lauf dauert also länger
  --z-range U:O      nur die Teile der Bewegungen mit U &lt;= Z &lt;= O zeichnen
                     (moderne Lesart)
  --layer N          nur Schicht N (1 die unterste) der Z-Ebenen der
                     Vorschubbewegungen zeichnen, oder von 100 gleichen Bändern
                     bei mehr als 4096 Ebenen (modern)
  --colour MODUS     default (alles schwarz), depth (Vorschübe nach Z, tiefer
                     dunkler), tool (nach T), feed (nach F) oder feature (die
                     Druckbereiche des Slicers), mit Legende; Druckerprogramme:
                     Bewegungen ohne E sind Leerfahrten (gestrichelt)
  --travel           auch die Leerfahrten eines Drucks zeichnen; ohne diese
                     Option wird ein Druck (ein Programm, das Filament fördert)
                     durch seine extrudierenden Bewegungen gezeichnet, auf sie
                     eingepasst
  --theme THEMA      --png, --svg: light (die klassischen Farben, Vorgabe) oder
                     dark (die dunkle Darstellung, die das Fenster auf einem
                     dunklen Desktop zeigt)
  --compare ANDERES  die Datei mit dem Programm ANDERES vergleichen: mit --png,
                     --svg oder im Fenster ein Bild beider, was beide zeichnen,
                     in der üblichen Farbe, was nur DATEI zeichnet, in Rot, was
                     nur ANDERES zeichnet, in Grün; mit --info, --json die
                     Kennzahlen beider Programme, ihre Unterschiede und die
                     abweichenden Pixel
  --hide-feature NAMEN
                     Druckbereiche des Slicers weglassen, &apos;,&apos; zwischen ihren
                     Namen (&quot;Gap fill,Skirt/Brim&quot;; &apos;_&apos; oder &apos;-&apos; für ein
                     Leerzeichen, Groß- und Kleinschreibung beliebig)
  --retractions      Einzüge (magenta) und Wiedereinschübe (blau) eines Drucks
                     dort markieren, wo sie geschehen
  --simulate         mit --png, --json oder --info: den Schnitt simulieren
                     (moderne Lesart): das Werkstück schattiert, von oben oder
                     in der ISO-Ansicht; die Kennzahlen nennen das Rohteil, das
                     abgetragene Volumen und die Eilgänge ins Rohteil
  --stock X0:X1,Y0:Y1,Z0:Z1
                     der Quader des Rohteils (Vorgabe: die XY-Grenzen des
                     Programms, um den Radius des größten Werkzeugs erweitert,
                     oben bei Z 0, unten unter dem tiefsten Schnitt)
  --sim-cells N      Zellen der Höhenkarte entlang der längeren Seite des
                     Rohteils (Vorgabe 1024, 16 bis 8192)
  --sim-path         die Werkzeugbahn über das simulierte Werkstück zeichnen
  --heights AUS.pgm  die Höhenkarte als 16-Bit-PGM schreiben (Zeile 0 an der
                     +Y-Kante des Rohteils, Spalte 0 an seiner -X-Kante; 0 sein
                     Boden, 65535 seine Oberseite)
  --version          die Version ausgeben
  --help             diese Hilfe ausgeben
  --                 Ende der Optionen: das nächste Argument ist die Datei, auch
                     wenn es mit - beginnt

--info, --json, --png, --svg und --thumbnail lesen nichts aus der
Einstellungsdatei: ihre Ausgabe hängt allein von der Befehlszeile ab. Das
Fenster speichert Achsenpaar, Lesart, letzten Ordner, Marken, Kennzahlenfenster,
Farben, Farbschema, zuletzt geöffnete Dateien und Position in
$XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).

Rückgabewert: 0 der Lauf ist vollständig, 1 die Datei ließ sich nicht lesen oder
schreiben, 2 Aufruffehler, 3 (--thumbnail) die Zeit lief ab und die Vorschau
zeigt den bis dahin gezeichneten Teil.
</translation>
    </message>
</context>
<context>
    <name>CompareShell</name>
    <message>
        <source>The compared program&apos;s text</source>
        <translation>Text des verglichenen Programms</translation>
    </message>
    <message>
        <source>Compare with...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <source>End comparison</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation>Nächster Unterschied</translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation>Voriger Unterschied</translation>
    </message>
    <message>
        <source>no more differences</source>
        <translation>keine weiteren Unterschiede</translation>
    </message>
    <message>
        <source>the lines are still being compared</source>
        <translation>die Zeilen werden noch verglichen</translation>
    </message>
    <message>
        <source>difference %1 of %2: line %3 here, line %4 in %5</source>
        <translation>Unterschied %1 von %2: Zeile %3 hier, Zeile %4 in %5</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>the pictures are the same</source>
        <translation>die Bilder sind gleich</translation>
    </message>
    <message>
        <source>%1 pixels only here, %2 only there</source>
        <translation>%1 Pixel nur hier, %2 nur dort</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) in the text</source>
        <translation>
            <numerusform>%n Unterschied im Text</numerusform>
            <numerusform>%n Unterschiede im Text</numerusform>
        </translation>
    </message>
    <message>
        <source> (F7, Shift+F7)</source>
        <translation> (F7, Umschalt+F7)</translation>
    </message>
    <message>
        <source>gave up resynchronising at line %1 (%2 there), %3 times</source>
        <translation>Wiederabgleich %3-mal aufgegeben, zuerst bei Zeile %1 (dort %2)</translation>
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
        <translation>Schichten brauchen die moderne Lesart (Strg+D)</translation>
    </message>
    <message>
        <source>layers: the program is still being read</source>
        <translation>Schichten: das Programm wird noch gelesen</translation>
    </message>
    <message>
        <source>no layers: the program has no feed moves</source>
        <translation>keine Schichten: das Programm hat keine Vorschubbewegungen</translation>
    </message>
    <message>
        <source>all of Z: 1 layer</source>
        <translation>ganz Z: 1 Schicht</translation>
    </message>
    <message>
        <source>all of Z: %1 layers</source>
        <translation>ganz Z: %1 Schichten</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>layers 1 to %1 of %2: Z up to %3</source>
        <translation>Schichten 1 bis %1 von %2: Z bis %3</translation>
    </message>
    <message>
        <source>layer %1 of %2: Z %3</source>
        <translation>Schicht %1 von %2: Z %3</translation>
    </message>
    <message>
        <source>layers %1 to %2 of %3: Z %4 to %5</source>
        <translation>Schichten %1 bis %2 von %3: Z %4 bis %5</translation>
    </message>
    <message>
        <source>, up to move %1 of %2</source>
        <translation>, bis Bewegung %1 von %2</translation>
    </message>
</context>
<context>
    <name>MachineStateShell</name>
    <message>
        <source>Machine state</source>
        <translation>Maschinenzustand</translation>
    </message>
    <message>
        <source>Position, feed, speed, tool, modes and machine time after the selected line</source>
        <translation>Position, Vorschub, Drehzahl, Werkzeug, modale Codes und Maschinenzeit nach der gewählten Zeile</translation>
    </message>
</context>
<context>
    <name>NoteShell</name>
    <message>
        <source>1 line the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) was passed over</source>
        <translation>1 Zeile, der die Lesart nicht folgen kann (Codes, die RS-274/NGC nicht kennt, zu lange Zeilen), wurde übergangen</translation>
    </message>
    <message>
        <source>%1 lines the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) were passed over</source>
        <translation>%1 Zeilen, denen die Lesart nicht folgen kann (Codes, die RS-274/NGC nicht kennt, zu lange Zeilen), wurden übergangen</translation>
    </message>
    <message>
        <source>this program has ( ) or ; comments; %2 reads it as an RS-274/NGC program</source>
        <translation>dieses Programm hat ( )- oder ;-Kommentare; %2 liest es als RS-274/NGC-Programm</translation>
    </message>
    <message>
        <source>automatic choice: the Fanuc reading (Fanuc / Haas)</source>
        <translation>automatisch gewählt: die Fanuc-Lesart (Fanuc / Haas)</translation>
    </message>
    <message>
        <source>automatic choice: the modern reading (RS-274/NGC)</source>
        <translation>automatisch gewählt: die moderne Lesart (RS-274/NGC)</translation>
    </message>
    <message>
        <source>automatic choice: the classic reading</source>
        <translation>automatisch gewählt: die klassische Lesart</translation>
    </message>
</context>
<context>
    <name>PrintShell</name>
    <message>
        <source>Print&apos;s travel</source>
        <translation>Leerfahrten des Drucks</translation>
    </message>
    <message>
        <source>Retractions and primes</source>
        <translation>Einzüge und Wiedereinschübe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Features shown</source>
        <translation>Gezeigte Druckbereiche</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1 is no longer there</source>
        <translation>%1 ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>SaveShell</name>
    <message>
        <source>saved as %1</source>
        <translation>gespeichert als %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture was not saved.
%1</source>
        <translation>Das Bild wurde nicht gespeichert.
%1</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>the settings file is over %1 KiB: only its start was read, and it is not written back</source>
        <translation>die Einstellungsdatei ist größer als %1 KiB: nur ihr Anfang wurde gelesen, und sie wird nicht zurückgeschrieben</translation>
    </message>
    <message>
        <source>settings not understood, their defaults used: %1</source>
        <translation>nicht verstandene Einstellungen, ihre Vorgaben gelten: %1</translation>
    </message>
</context>
<context>
    <name>SimulationShell</name>
    <message>
        <source>Simulate</source>
        <translation>Simulieren</translation>
    </message>
    <message>
        <source>The picture shows the part as the program cuts it from the stock</source>
        <translation>Das Bild zeigt das Werkstück, wie das Programm es aus dem Rohteil schneidet</translation>
    </message>
    <message>
        <source>The classic reading cannot simulate the cut: choose the modern or the Fanuc reading</source>
        <translation>Die klassische Lesart kann den Schnitt nicht simulieren: wählen Sie die moderne oder die Fanuc-Lesart</translation>
    </message>
</context>
<context>
    <name>ThemeShell</name>
    <message>
        <source>Automatic (as the desktop)</source>
        <translation>Automatisch (wie der Desktop)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
</context>
<context>
    <name>ToolTableShell</name>
    <message>
        <source>Tool table...</source>
        <translation>Werkzeugtabelle...</translation>
    </message>
    <message>
        <source>Tool table (%1)...</source>
        <translation>Werkzeugtabelle (%1)...</translation>
    </message>
</context>
<context>
    <name>ViewExtras</name>
    <message>
        <source>Black (default)</source>
        <translation>Schwarz (Standard)</translation>
    </message>
    <message>
        <source>By depth</source>
        <translation>Nach Tiefe</translation>
    </message>
    <message>
        <source>By tool</source>
        <translation>Nach Werkzeug</translation>
    </message>
    <message>
        <source>By feed</source>
        <translation>Nach Vorschub</translation>
    </message>
    <message>
        <source>By feature</source>
        <translation>Nach Druckbereich</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>The figures show once a program has been read.</source>
        <translation>Die Kennzahlen erscheinen, sobald ein Programm gelesen ist.</translation>
    </message>
    <message>
        <source>Colours (modern reading)</source>
        <translation>Farben (moderne Lesart)</translation>
    </message>
</context>
</TS>
