<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Quarnel...</source>
        <translation>Acerca de Quarnel...</translation>
    </message>
    <message>
        <source>This program can show ISO NC code</source>
        <translation>Este programa muestra programas CN en código ISO</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Quarnel developers</source>
        <translation>Los desarrolladores de Quarnel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CKeysHelp</name>
    <message>
        <source>Ctrl+O, drop a file</source>
        <translation>Ctrl+O, soltar un archivo</translation>
    </message>
    <message>
        <source>open a program</source>
        <translation>abrir un programa</translation>
    </message>
    <message>
        <source>F5, Ctrl+R</source>
        <translation>F5, Ctrl+R</translation>
    </message>
    <message>
        <source>read the program again</source>
        <translation>volver a leer el programa</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>save the picture as shown (PNG or SVG)</source>
        <translation>guardar la imagen tal como se ve (PNG o SVG)</translation>
    </message>
    <message>
        <source>wheel, + and -</source>
        <translation>rueda, + y -</translation>
    </message>
    <message>
        <source>zoom about the pointer, about the middle</source>
        <translation>ampliar en torno al puntero, en torno al centro</translation>
    </message>
    <message>
        <source>drag, arrows, PageUp/PageDown</source>
        <translation>arrastrar, flechas, RePág/AvPág</translation>
    </message>
    <message>
        <source>pan</source>
        <translation>desplazar la vista</translation>
    </message>
    <message>
        <source>Home, Ctrl+0, double-click</source>
        <translation>Inicio, Ctrl+0, doble clic</translation>
    </message>
    <message>
        <source>back to the fit</source>
        <translation>volver a la vista ajustada</translation>
    </message>
    <message>
        <source>click</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>the program line drawn there</source>
        <translation>la línea del programa dibujada ahí</translation>
    </message>
    <message>
        <source>Shift+drag</source>
        <translation>Mayús+arrastrar</translation>
    </message>
    <message>
        <source>measure a distance (Esc or a click ends it)</source>
        <translation>medir una distancia (Esc o un clic termina)</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4</source>
        <translation>Ctrl+1 a Ctrl+4</translation>
    </message>
    <message>
        <source>the axis pair XY, YX, XZ, ZX</source>
        <translation>el par de ejes XY, YX, XZ, ZX</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>the oblique view of X Y Z (modern reading); again: back to the isometric angles</source>
        <translation>la vista oblicua de X Y Z (lectura moderna); otra vez: vuelta a los ángulos isométricos</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Ctrl+arrastrar</translation>
    </message>
    <message>
        <source>in the oblique view: turn (across) and tilt (up and down)</source>
        <translation>en la vista oblicua: girar (a lo ancho) e inclinar (arriba y abajo)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>read the program as RS-274/NGC (modern) or classic</source>
        <translation>leer el programa como RS-274/NGC (moderno) o clásico</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>the program&apos;s text beside the picture</source>
        <translation>el texto del programa junto a la imagen</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>go to a line of the program</source>
        <translation>ir a una línea del programa</translation>
    </message>
    <message>
        <source>Ctrl+F, F3, Shift+F3</source>
        <translation>Ctrl+F, F3, Mayús+F3</translation>
    </message>
    <message>
        <source>find a text in the program, the next and the previous</source>
        <translation>buscar un texto en el programa, la siguiente y la anterior coincidencia</translation>
    </message>
    <message>
        <source>click a line, Up/Down</source>
        <translation>clic en una línea, Arriba/Abajo</translation>
    </message>
    <message>
        <source>its move in the picture</source>
        <translation>su movimiento en la imagen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>step through the path: up to a line, the rest dimmed</source>
        <translation>recorrer la trayectoria paso a paso: hasta una línea, el resto atenuado</translation>
    </message>
    <message>
        <source>Ctrl+Left/Right, with Shift</source>
        <translation>Ctrl+Izquierda/Derecha, con Mayús</translation>
    </message>
    <message>
        <source>while stepping: a line back or on, a hundred</source>
        <translation>paso a paso: una línea atrás o adelante, cien</translation>
    </message>
    <message>
        <source>Ctrl+Home/End, Space</source>
        <translation>Ctrl+Inicio/Fin, Espacio</translation>
    </message>
    <message>
        <source>while stepping: the first or last line; play and pause</source>
        <translation>paso a paso: la primera o la última línea; reproducir y pausar</translation>
    </message>
    <message>
        <source>Ctrl+Up/Down</source>
        <translation>Ctrl+Arriba/Abajo</translation>
    </message>
    <message>
        <source>one layer of Z up or down (modern reading)</source>
        <translation>una capa de Z arriba o abajo (lectura moderna)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up/Down</source>
        <translation>Ctrl+Mayús+Arriba/Abajo</translation>
    </message>
    <message>
        <source>a layer up or down, with all the layers below it</source>
        <translation>una capa arriba o abajo, con todas las capas de debajo</translation>
    </message>
    <message>
        <source>Ctrl+Alt+0</source>
        <translation>Ctrl+Alt+0</translation>
    </message>
    <message>
        <source>all of Z again</source>
        <translation>de nuevo todo Z</translation>
    </message>
    <message>
        <source>right-click, Menu, Shift+F10</source>
        <translation>clic derecho, tecla Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>el menú</translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation>F1, ?</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>end a save, a measure, the find or the step-through; leave the listing</source>
        <translation>terminar un guardado, una medición, la búsqueda o el paso a paso; salir del listado</translation>
    </message>
    <message>
        <source>Ctrl+W, Ctrl+Q, Alt+F4</source>
        <translation>Ctrl+W, Ctrl+Q, Alt+F4</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>cerrar la ventana</translation>
    </message>
    <message>
        <source>Quarnel keys</source>
        <translation>Teclas de Quarnel</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Mayús+O</translation>
    </message>
    <message>
        <source>compare the program with another; F7, Shift+F7: the next and previous difference</source>
        <translation>comparar el programa con otro; F7, Mayús+F7: la diferencia siguiente y la anterior</translation>
    </message>
</context>
<context>
    <name>CLayerBar</name>
    <message>
        <source>and all below</source>
        <translation>y todas las de debajo</translation>
    </message>
    <message>
        <source>This layer and every one below it (Ctrl+Shift+Up, Ctrl+Shift+Down)</source>
        <translation>Esta capa y todas las de debajo (Ctrl+Mayús+Arriba, Ctrl+Mayús+Abajo)</translation>
    </message>
    <message>
        <source>All of Z (Ctrl+Alt+0)</source>
        <translation>Todo Z (Ctrl+Alt+0)</translation>
    </message>
    <message>
        <source>Close the layer bar: all of Z</source>
        <translation>Cerrar la barra de capas: todo Z</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>The lowest and the highest layer shown, the lowest at the left (Ctrl+Up, Ctrl+Down)</source>
        <translation>La capa más baja y la más alta mostradas, la más baja a la izquierda (Ctrl+Arriba, Ctrl+Abajo)</translation>
    </message>
    <message>
        <source>The top layer shown up to this move of it</source>
        <translation>La capa superior mostrada hasta este movimiento</translation>
    </message>
    <message>
        <source>Layers shown, lowest and highest</source>
        <translation>Capas mostradas, la más baja y la más alta</translation>
    </message>
    <message>
        <source>Moves of the top layer shown</source>
        <translation>Movimientos mostrados de la capa superior</translation>
    </message>
</context>
<context>
    <name>CListingPane</name>
    <message>
        <source>Find in the program</source>
        <translation>Buscar en el programa</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Línea (1 a %1):</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>looking... %1 %</source>
        <translation>buscando... %1 %</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Borrar el texto buscado</translation>
    </message>
</context>
<context>
    <name>CListingView</name>
    <message>
        <source>Program text</source>
        <translation>Texto del programa</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>CMachineStatePane</name>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Elapsed %1  left %2</source>
        <translation>Transcurrido %1  quedan %2</translation>
    </message>
    <message>
        <source>Machine state</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Select a line, or step through the program,
for the machine&apos;s state after it.</source>
        <translation>Seleccione una línea, o recorra el programa paso
a paso, para ver el estado de la máquina tras ella.</translation>
    </message>
</context>
<context>
    <name>CPictureView</name>
    <message>
        <source>line %1: not read in this view</source>
        <translation>línea %1: no leída en esta vista</translation>
    </message>
    <message>
        <source>line %1: no move drawn here; the tool at %2</source>
        <translation>línea %1: ningún movimiento dibujado aquí; la herramienta en %2</translation>
    </message>
    <message>
        <source>line %1: from %2 to %3</source>
        <translation>línea %1: de %2 a %3</translation>
    </message>
    <message>
        <source>no move drawn within %1 pixels</source>
        <translation>ningún movimiento dibujado a menos de %1 píxeles</translation>
    </message>
    <message>
        <source>Measure: drag from one point to the other</source>
        <translation>Medir: arrastrar de un punto al otro</translation>
    </message>
    <message>
        <source>saving the picture: %1 %   (Esc cancels)</source>
        <translation>guardando la imagen: %1 %   (Esc cancela)</translation>
    </message>
    <message>
        <source>saved as %1</source>
        <translation>guardada como %1</translation>
    </message>
    <message>
        <source>save cancelled</source>
        <translation>guardado cancelado</translation>
    </message>
    <message>
        <source>the measure needs one of the four axis pairs</source>
        <translation>la medición necesita uno de los cuatro pares de ejes</translation>
    </message>
    <message>
        <source>looking for the line drawn here...</source>
        <translation>buscando la línea dibujada aquí...</translation>
    </message>
    <message>
        <source>No program shown.
Open one with Ctrl+O, or drop a file here.</source>
        <translation>Ningún programa a la vista.
Abra uno con Ctrl+O o suelte aquí un archivo.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>this is not a text program</source>
        <translation>esto no es un programa de texto</translation>
    </message>
    <message>
        <source>Tool path</source>
        <translation>Trayectoria de herramienta</translation>
    </message>
</context>
<context>
    <name>CQuarnelApp</name>
    <message>
        <source>quarnel: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel: no hay pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); use --png SALIDA.png o --info para trabajar sin ventana
</translation>
    </message>
    <message>
        <source>quarnel: cannot open the display &quot;%1&quot;; use --png OUT.png or --info to run without a window
</source>
        <translation>quarnel: no se puede abrir la pantalla &quot;%1&quot;; use --png SALIDA.png o --info para trabajar sin ventana
</translation>
    </message>
</context>
<context>
    <name>CQuarnelDlg</name>
    <message>
        <source>NC programs (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;All files (*)</source>
        <translation>Programas CN (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open NC program</source>
        <translation>Abrir programa CN</translation>
    </message>
    <message>
        <source>Tool tables (*.tbl);;All files (*)</source>
        <translation>Tablas de herramientas (*.tbl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tool table</source>
        <translation>Tabla de herramientas</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Oblique view (needs the modern reading, Ctrl+D)</source>
        <translation>Vista oblicua (requiere la lectura moderna, Ctrl+D)</translation>
    </message>
    <message>
        <source>Quarnel</source>
        <translation>Quarnel</translation>
    </message>
    <message>
        <source>X Y Z seen from the isometric direction; Ctrl+drag turns and tilts it</source>
        <translation>X Y Z vistos desde la dirección isométrica; Ctrl+arrastrar gira e inclina la vista</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Tool table...</source>
        <translation>Tabla de herramientas...</translation>
    </message>
    <message>
        <source>The tools&apos; diameters and lengths for the modern reading, in LinuxCNC&apos;s format</source>
        <translation>Diámetros y longitudes de las herramientas para la lectura moderna, en el formato de LinuxCNC</translation>
    </message>
    <message>
        <source>No tool table</source>
        <translation>Sin tabla de herramientas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Modern dialect (RS-274/NGC)</source>
        <translation>Dialecto moderno (RS-274/NGC)</translation>
    </message>
    <message>
        <source>Fanuc / Haas</source>
        <translation>Fanuc / Haas</translation>
    </message>
    <message>
        <source>Automatic reading</source>
        <translation>Lectura automática</translation>
    </message>
    <message>
        <source>The modern dialect when the program&apos;s start shows it, else the classic one</source>
        <translation>El dialecto moderno cuando el comienzo del programa lo indica, si no el clásico</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Drag from one point to another; Shift+drag measures at any time</source>
        <translation>Arrastrar de un punto a otro; Mayús+arrastrar mide en cualquier momento</translation>
    </message>
    <message>
        <source>Origin mark</source>
        <translation>Marca del origen</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Texto del programa</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>Ir a la línea...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Step through</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Línea siguiente</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Línea anterior</translation>
    </message>
    <message>
        <source>A hundred lines on</source>
        <translation>Cien líneas adelante</translation>
    </message>
    <message>
        <source>A hundred lines back</source>
        <translation>Cien líneas atrás</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Última línea</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Layer up</source>
        <translation>Capa superior</translation>
    </message>
    <message>
        <source>Layer down</source>
        <translation>Capa inferior</translation>
    </message>
    <message>
        <source>Layer up, and all below</source>
        <translation>Capa superior, con todas las de debajo</translation>
    </message>
    <message>
        <source>Layer down, and all below</source>
        <translation>Capa inferior, con todas las de debajo</translation>
    </message>
    <message>
        <source>All of Z</source>
        <translation>Todo Z</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Teclas...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>XY coordinates</source>
        <translation>Coordenadas XY</translation>
    </message>
    <message>
        <source>YX coordinates</source>
        <translation>Coordenadas YX</translation>
    </message>
    <message>
        <source>XZ coordinates</source>
        <translation>Coordenadas XZ</translation>
    </message>
    <message>
        <source>ZX coordinates</source>
        <translation>Coordenadas ZX</translation>
    </message>
    <message>
        <source>Oblique view</source>
        <translation>Vista oblicua</translation>
    </message>
    <message>
        <source>Quarnel menu</source>
        <translation>Menú de Quarnel</translation>
    </message>
    <message>
        <source>Block delete</source>
        <translation>Salto de bloque</translation>
    </message>
    <message>
        <source>Fanuc / Haas: the blocks that begin with / are skipped</source>
        <translation>Fanuc / Haas: se saltan los bloques que empiezan por /</translation>
    </message>
    <message>
        <source>Old decimal point (X10 = 0.010 mm)</source>
        <translation>Regla antigua del punto decimal (X10 = 0,010 mm)</translation>
    </message>
    <message>
        <source>Fanuc / Haas: a distance without a decimal point counts least increments</source>
        <translation>Fanuc / Haas: una distancia sin punto decimal cuenta incrementos mínimos</translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Espacio)</translation>
    </message>
    <message>
        <source>The path up to this line (Ctrl+Left, Ctrl+Right)</source>
        <translation>La trayectoria hasta esta línea (Ctrl+Izquierda, Ctrl+Derecha)</translation>
    </message>
    <message>
        <source> lines/s</source>
        <translation> líneas/s</translation>
    </message>
    <message>
        <source>The pace of the play</source>
        <translation>El ritmo de reproducción</translation>
    </message>
    <message>
        <source>End the step-through</source>
        <translation>Terminar el paso a paso</translation>
    </message>
    <message>
        <source>end of %1 lines</source>
        <translation>fin de %1 líneas</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation>línea %1 de %2</translation>
    </message>
    <message>
        <source>Line shown</source>
        <translation>Línea mostrada</translation>
    </message>
    <message>
        <source>Pace of the play</source>
        <translation>Ritmo de reproducción</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Step-through</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>by lines</source>
        <translation>por líneas</translation>
    </message>
    <message>
        <source>%1× time</source>
        <translation>tiempo ×%1</translation>
    </message>
    <message>
        <source>Play at a pace of lines, or at a multiple of the machine&apos;s time</source>
        <translation>Reproducir a un ritmo de líneas, o a un múltiplo del tiempo de máquina</translation>
    </message>
    <message>
        <source>The machine time elapsed after the line, and what is left of the program&apos;s estimate</source>
        <translation>El tiempo de máquina transcurrido tras la línea, y lo que queda del tiempo estimado del programa</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, quedan %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>bad rapid rate &quot;%1&quot;: give units per minute above 0</source>
        <translation>velocidad de rápido &quot;%1&quot; no válida: indique unidades por minuto mayores que 0</translation>
    </message>
    <message>
        <source>bad Z range &quot;%1&quot;: give LOW:HIGH, such as -5:0</source>
        <translation>intervalo de Z &quot;%1&quot; no válido: indique BAJO:ALTO, por ejemplo -5:0</translation>
    </message>
    <message>
        <source>bad layer &quot;%1&quot;: give 1 (the lowest) or more</source>
        <translation>capa &quot;%1&quot; no válida: indique 1 (la más baja) o más</translation>
    </message>
    <message>
        <source>bad colour mode &quot;%1&quot;: give default, depth, tool, feed or feature</source>
        <translation>modo de color &quot;%1&quot; no válido: indique default, depth, tool, feed o feature</translation>
    </message>
    <message>
        <source>--thumbnail needs SIZE, the program file and the PNG file</source>
        <translation>--thumbnail necesita TAMAÑO, el archivo del programa y el archivo PNG</translation>
    </message>
    <message>
        <source>bad thumbnail size &quot;%1&quot;: give 1 to 1024</source>
        <translation>tamaño de miniatura &quot;%1&quot; no válido: indique de 1 a 1024</translation>
    </message>
    <message>
        <source>bad size &quot;%1&quot;: give WIDTHxHEIGHT, 1 to 16000 each</source>
        <translation>tamaño &quot;%1&quot; no válido: indique ANCHOxALTO, de 1 a 16000 cada uno</translation>
    </message>
    <message>
        <source>bad axes &quot;%1&quot;: give XY, YX, XZ, ZX or ISO</source>
        <translation>ejes &quot;%1&quot; no válidos: indique XY, YX, XZ, ZX o ISO</translation>
    </message>
    <message>
        <source>bad dialect &quot;%1&quot;: give classic, modern, fanuc or auto</source>
        <translation>dialecto &quot;%1&quot; no válido: indique classic, modern, fanuc o auto</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation>no se ha indicado ningún archivo de programa</translation>
    </message>
    <message>
        <source>give --z-range or --layer, not both</source>
        <translation>indique --z-range o --layer, no ambos</translation>
    </message>
    <message>
        <source>bad theme &quot;%1&quot;: give light or dark</source>
        <translation>tema &quot;%1&quot; no válido: indique light o dark</translation>
    </message>
    <message>
        <source>bad feature &quot;%1&quot;: give the slicer&apos;s names, such as &quot;Gap fill,Skirt/Brim&quot;</source>
        <translation>tipo de extrusión &quot;%1&quot; no válido: indique los nombres del laminador, por ejemplo &quot;Gap fill,Skirt/Brim&quot;</translation>
    </message>
    <message>
        <source>bad line &quot;%1&quot;: give 1 (the first line) or more</source>
        <translation>línea &quot;%1&quot; no válida: indique 1 (la primera línea) o más</translation>
    </message>
    <message>
        <source>--at-line needs --json</source>
        <translation>--at-line necesita --json</translation>
    </message>
    <message>
        <source>--compare draws with --png, --svg, --info, --json or in the window, not --thumbnail</source>
        <translation>--compare dibuja con --png, --svg, --info, --json o en la ventana, no con --thumbnail</translation>
    </message>
    <message>
        <source>--compare OTHER needs the program file too</source>
        <translation>--compare OTRO necesita también el archivo del programa</translation>
    </message>
    <message>
        <source>bad decimal-point rule &quot;%1&quot;: give old or new</source>
        <translation>regla de punto decimal &quot;%1&quot; no válida: indique old o new</translation>
    </message>
    <message>
        <source>bad stock &quot;%1&quot;: give X0:X1,Y0:Y1,Z0:Z1, each low:high</source>
        <translation>bruto &quot;%1&quot; no válido: indique X0:X1,Y0:Y1,Z0:Z1, cada uno bajo:alto</translation>
    </message>
    <message>
        <source>bad cell count &quot;%1&quot;: give 16 to 8192</source>
        <translation>número de celdas &quot;%1&quot; no válido: indique de 16 a 8192</translation>
    </message>
    <message>
        <source>--simulate and --heights go with --png, --json or --info</source>
        <translation>--simulate y --heights van con --png, --json o --info</translation>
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
        <translation>Uso: quarnel [OPCIONES] [ARCHIVO]
Muestra en una ventana la trayectoria de herramienta de un programa CN
(código G ISO).

  --info             trabajar sin ventana y mostrar las dos líneas de estado
  --png SALIDA.png   escribir la imagen en un archivo PNG, sin ventana
  --svg SALIDA.svg   escribir la imagen en un archivo SVG, sin ventana
  --size AxA         área de dibujo en píxeles para --info, --png y --svg, y
                     primer tamaño de la ventana (627x392 por defecto; si no, el
                     tamaño guardado)
  --axes PAR         XY, YX, XZ o ZX (XY por defecto; en la ventana, el par
                     guardado), o ISO: la vista oblicua de X Y Z (lectura
                     moderna), Ctrl+arrastrar la gira; en la ventana solo para
                     esta sesión, sin guardarlo
  --thumbnail TAMAÑO ARCHIVO SALIDA.png
                     escribir solo la trayectoria, un cuadrado de TAMAÑO píxeles
                     sobre fondo transparente, dibujando como mucho un segundo
                     aproximadamente
  --dialect NOMBRE   classic, modern, fanuc o auto (por defecto): cómo se lee el
                     programa; classic: comentarios entre comillas, G0-G3, G90,
                     G91; modern: RS-274/NGC, con comentarios ( ) y ;, planos,
                     arcos por R, unidades, ciclos, palabras O; fanuc: Fanuc y
                     Haas, con macro B, programas numerados con O, M98, M97 y
                     G65; auto: modern cuando los primeros 64 KB del programa
                     contienen lo que solo ella lee, si no classic; en la
                     ventana, para esta sesión (conserva una lectura elegida en
                     su menú)
  --subroutines DIR  lectura moderna: buscar también en DIR el archivo
                     NOMBRE.ngc de una subrutina o&lt;NOMBRE&gt; llamada que el
                     programa no define (después de la carpeta del programa);
                     puede indicarse varias veces
  --tools ARCHIVO    lectura moderna: la tabla de herramientas (formato de
                     LinuxCNC, T1 P1 D6 Z0 ;comentario, en pulgadas salvo que
                     una línea de comentario diga &quot;units: mm&quot;) para las
                     longitudes de herramienta (G43) y la compensación de radio
                     (G41, G42); sin ella las herramientas no tienen medida
  --block-delete     lectura Fanuc: saltar los bloques que empiezan por /
                     (salto de bloque del control activado; desactivado por
                     defecto, los bloques se ejecutan)
  --decimal-point REGLA
                     lectura Fanuc: new (por defecto, X10 es 10 mm o 10 in)
                     u old: una palabra de desplazamiento sin punto decimal
                     cuenta incrementos mínimos, X10 es 0,010 mm con G21,
                     0,0010 in con G20
  --figures          con --info, --png o --svg: mostrar las cifras del programa
                     tras las líneas de estado: límites en X, Y, Z, recorridos
                     en rápido y en avance, tiempo estimado, herramientas,
                     rangos de avance y de velocidad de husillo, líneas,
                     movimientos, arcos, capas
  --json             trabajar sin ventana y mostrar los textos de estado y las
                     cifras como un objeto JSON (nombres en la página de
                     manual); la lectura clásica solo ve el par mostrado y ni F,
                     ni S, ni T: lo que no ve es null
  --at-line N        con --json: además el estado de la máquina tras la línea N
                     (la última línea si el programa es más corto) como
                     &quot;at_line&quot;: posición, F, S, T, modos y el tiempo de máquina
                     transcurrido y el restante
  --rapid-rate R     velocidad de los rápidos para el tiempo estimado, unidades
                     del programa por minuto (5000 mm/min por defecto, o el
                     mismo valor en in/min); los avances van a su F, las esperas
                     (G4 P) cuentan; la aceleración no se modela, así que el
                     mecanizado real dura más
  --z-range BAJO:ALTO
                     dibujar solo las partes de los movimientos con
                     BAJO &lt;= Z &lt;= ALTO (lectura moderna)
  --layer N          dibujar solo la capa N (1 la más baja) de los niveles de Z
                     de los movimientos de avance, o de 100 franjas iguales
                     cuando hay más de 4096 niveles (moderna)
  --colour MODO      default (todo en negro), depth (avances según Z, más oscuro
                     cuanto más hondo), tool (según T), feed (según F) o feature
                     (los tipos de extrusión del laminador), con leyenda;
                     programas de impresora: los movimientos sin E se dibujan
                     como desplazamientos en vacío (a trazos)
  --travel           dibujar también los desplazamientos en vacío de una
                     impresión; sin esta opción una impresión (un programa que
                     empuja filamento) se dibuja por sus movimientos de
                     extrusión, ajustada a ellos
  --theme TEMA       --png, --svg: light (los colores clásicos, por defecto) o
                     dark (la versión oscura que muestra la ventana en un
                     escritorio oscuro)
  --compare OTRO     comparar el archivo con el programa OTRO: con --png, --svg
                     o en la ventana, una sola imagen de ambos, lo que dibujan
                     los dos en el color habitual, lo que solo dibuja ARCHIVO en
                     rojo, lo que solo dibuja OTRO en verde; con --info, --json
                     las cifras de ambos programas, sus diferencias y los
                     píxeles distintos
  --hide-feature NOMBRES
                     omitir tipos de extrusión del laminador de una impresión,
                     &apos;,&apos; entre sus nombres (&quot;Gap fill,Skirt/Brim&quot;; &apos;_&apos; o &apos;-&apos; por
                     un espacio, sin distinguir mayúsculas y minúsculas)
  --retractions      marcar las retracciones (magenta) y los cebados (azul) de
                     una impresión donde se hacen
  --simulate         con --png, --json o --info: simular el mecanizado (lectura
                     moderna): la pieza sombreada, vista desde arriba o en la
                     vista ISO; las cifras dan el bruto, el volumen arrancado y
                     los rápidos dentro del bruto
  --stock X0:X1,Y0:Y1,Z0:Z1
                     el bloque del bruto (por defecto: los límites XY del
                     programa ampliados con el radio de la herramienta mayor,
                     la cara superior en Z 0, la inferior bajo la pasada más
                     profunda)
  --sim-cells N      celdas del mapa de alturas a lo largo del lado mayor del
                     bruto (1024 por defecto, de 16 a 8192)
  --sim-path         dibujar la trayectoria sobre la pieza simulada
  --heights SALIDA.pgm
                     escribir el mapa de alturas como PGM de 16 bits (fila 0 en
                     el borde +Y del bruto, columna 0 en su borde -X; 0 su cara
                     inferior, 65535 la superior)
  --version          mostrar la versión
  --help             mostrar esta ayuda
  --                 fin de las opciones: el argumento siguiente es el archivo
                     aunque empiece por -

--info, --json, --png, --svg y --thumbnail no leen nada del archivo de ajustes:
su resultado solo depende de la línea de órdenes. La ventana guarda su par de
ejes, la lectura, la última carpeta, las marcas, la ventana de cifras, los
colores, el tema, los archivos recientes y su posición en
$XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).

Estado de salida: 0 la ejecución se completó, 1 no se pudo leer o escribir el
archivo, 2 error de uso, 3 (--thumbnail) se agotó el tiempo y la miniatura
muestra la parte dibujada hasta entonces.
</translation>
    </message>
</context>
<context>
    <name>CompareShell</name>
    <message>
        <source>The compared program&apos;s text</source>
        <translation>Texto del programa comparado</translation>
    </message>
    <message>
        <source>Compare with...</source>
        <translation>Comparar con...</translation>
    </message>
    <message>
        <source>End comparison</source>
        <translation>Terminar la comparación</translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation>Diferencia siguiente</translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation>Diferencia anterior</translation>
    </message>
    <message>
        <source>no more differences</source>
        <translation>no hay más diferencias</translation>
    </message>
    <message>
        <source>the lines are still being compared</source>
        <translation>las líneas aún se están comparando</translation>
    </message>
    <message>
        <source>difference %1 of %2: line %3 here, line %4 in %5</source>
        <translation>diferencia %1 de %2: línea %3 aquí, línea %4 en %5</translation>
    </message>
    <message>
        <source>both</source>
        <translation>ambos</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>the pictures are the same</source>
        <translation>las imágenes son iguales</translation>
    </message>
    <message>
        <source>%1 pixels only here, %2 only there</source>
        <translation>%1 píxeles solo aquí, %2 solo en el otro</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s) in the text</source>
        <translation>
            <numerusform>%n diferencia en el texto</numerusform>
            <numerusform>%n diferencias en el texto</numerusform>
        </translation>
    </message>
    <message>
        <source> (F7, Shift+F7)</source>
        <translation> (F7, Mayús+F7)</translation>
    </message>
    <message>
        <source>gave up resynchronising at line %1 (%2 there), %3 times</source>
        <translation>resincronización abandonada %3 veces, la primera en la línea %1 (%2 en el otro)</translation>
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
        <translation>las capas requieren la lectura moderna (Ctrl+D)</translation>
    </message>
    <message>
        <source>layers: the program is still being read</source>
        <translation>capas: el programa aún se está leyendo</translation>
    </message>
    <message>
        <source>no layers: the program has no feed moves</source>
        <translation>sin capas: el programa no tiene movimientos de avance</translation>
    </message>
    <message>
        <source>all of Z: 1 layer</source>
        <translation>todo Z: 1 capa</translation>
    </message>
    <message>
        <source>all of Z: %1 layers</source>
        <translation>todo Z: %1 capas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>layers 1 to %1 of %2: Z up to %3</source>
        <translation>capas 1 a %1 de %2: Z hasta %3</translation>
    </message>
    <message>
        <source>layer %1 of %2: Z %3</source>
        <translation>capa %1 de %2: Z %3</translation>
    </message>
    <message>
        <source>layers %1 to %2 of %3: Z %4 to %5</source>
        <translation>capas %1 a %2 de %3: Z %4 a %5</translation>
    </message>
    <message>
        <source>, up to move %1 of %2</source>
        <translation>, hasta el movimiento %1 de %2</translation>
    </message>
</context>
<context>
    <name>MachineStateShell</name>
    <message>
        <source>Machine state</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Position, feed, speed, tool, modes and machine time after the selected line</source>
        <translation>Posición, avance, velocidad de husillo, herramienta, modos y tiempo de máquina tras la línea seleccionada</translation>
    </message>
</context>
<context>
    <name>NoteShell</name>
    <message>
        <source>1 line the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) was passed over</source>
        <translation>se ha saltado 1 línea que la lectura no puede seguir (códigos que RS-274/NGC no define, líneas demasiado largas)</translation>
    </message>
    <message>
        <source>%1 lines the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) were passed over</source>
        <translation>se han saltado %1 líneas que la lectura no puede seguir (códigos que RS-274/NGC no define, líneas demasiado largas)</translation>
    </message>
    <message>
        <source>this program has ( ) or ; comments; %2 reads it as an RS-274/NGC program</source>
        <translation>este programa tiene comentarios «( )» o «;»; %2 lo lee como un programa RS-274/NGC</translation>
    </message>
    <message>
        <source>automatic choice: the Fanuc reading (Fanuc / Haas)</source>
        <translation>elección automática: la lectura Fanuc (Fanuc / Haas)</translation>
    </message>
    <message>
        <source>automatic choice: the modern reading (RS-274/NGC)</source>
        <translation>elección automática: la lectura moderna (RS-274/NGC)</translation>
    </message>
    <message>
        <source>automatic choice: the classic reading</source>
        <translation>elección automática: la lectura clásica</translation>
    </message>
</context>
<context>
    <name>PrintShell</name>
    <message>
        <source>Print&apos;s travel</source>
        <translation>Desplazamientos en vacío de la impresión</translation>
    </message>
    <message>
        <source>Retractions and primes</source>
        <translation>Retracciones y cebados</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Features shown</source>
        <translation>Tipos de extrusión mostrados</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Open recent</source>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>%1 is no longer there</source>
        <translation>%1 ya no existe</translation>
    </message>
</context>
<context>
    <name>SaveShell</name>
    <message>
        <source>saved as %1</source>
        <translation>guardada como %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The picture was not saved.
%1</source>
        <translation>La imagen no se ha guardado.
%1</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>the settings file is over %1 KiB: only its start was read, and it is not written back</source>
        <translation>el archivo de ajustes supera los %1 KiB: solo se ha leído su comienzo y no se volverá a escribir</translation>
    </message>
    <message>
        <source>settings not understood, their defaults used: %1</source>
        <translation>ajustes no entendidos, se usan sus valores por defecto: %1</translation>
    </message>
</context>
<context>
    <name>SimulationShell</name>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>The picture shows the part as the program cuts it from the stock</source>
        <translation>La imagen muestra la pieza tal como el programa la corta del material en bruto</translation>
    </message>
    <message>
        <source>The classic reading cannot simulate the cut: choose the modern or the Fanuc reading</source>
        <translation>La lectura clásica no puede simular el corte: elija la lectura moderna o la de Fanuc</translation>
    </message>
</context>
<context>
    <name>ThemeShell</name>
    <message>
        <source>Automatic (as the desktop)</source>
        <translation>Automático (como el escritorio)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>ToolTableShell</name>
    <message>
        <source>Tool table...</source>
        <translation>Tabla de herramientas...</translation>
    </message>
    <message>
        <source>Tool table (%1)...</source>
        <translation>Tabla de herramientas (%1)...</translation>
    </message>
</context>
<context>
    <name>ViewExtras</name>
    <message>
        <source>Black (default)</source>
        <translation>Negro (predeterminado)</translation>
    </message>
    <message>
        <source>By depth</source>
        <translation>Por profundidad</translation>
    </message>
    <message>
        <source>By tool</source>
        <translation>Por herramienta</translation>
    </message>
    <message>
        <source>By feed</source>
        <translation>Por avance</translation>
    </message>
    <message>
        <source>By feature</source>
        <translation>Por tipo de extrusión</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>The figures show once a program has been read.</source>
        <translation>Las cifras aparecen cuando se ha leído un programa.</translation>
    </message>
    <message>
        <source>Colours (modern reading)</source>
        <translation>Colores (lectura moderna)</translation>
    </message>
</context>
</TS>
