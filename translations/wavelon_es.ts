<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en_GB">
<context>
    <name>ABORT dialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ABOUT dialog</name>
    <message>
        <source>About Wavelon</source>
        <translation>Acerca de Wavelon</translation>
    </message>
    <message>
        <source>Version 1.1 Release 1.0</source>
        <translation>Versión 1.1, edición 1.0</translation>
    </message>
    <message>
        <source>Wavelon: the biorhythm program</source>
        <translation>Wavelon: el programa de biorritmos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>AbortDialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon: Imprimir</translation>
    </message>
    <message>
        <source>Printing page</source>
        <translation>Imprimiendo la página</translation>
    </message>
    <message>
        <source>Handing the job to the printer</source>
        <translation>Entregando el trabajo a la impresora</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>the picture could not be made</source>
        <translation>no se pudo crear la imagen</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Days shown</source>
        <translation>Días mostrados</translation>
    </message>
    <message>
        <source>&amp;Critical days...</source>
        <translation>Días &amp;críticos...</translation>
    </message>
    <message>
        <source>C&amp;ompare with...</source>
        <translation>C&amp;omparar con...</translation>
    </message>
    <message>
        <source>&amp;Export chart...</source>
        <translation>&amp;Exportar gráfico...</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>&amp;Acerca de Wavelon...</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Gráfico de biorritmos</translation>
    </message>
    <message>
        <source>No people yet: press P or click People to add someone.</source>
        <translation>Aún no hay nadie: pulse P o haga clic en Personas para añadir a alguien.</translation>
    </message>
    <message>
        <source>Biorhythm chart of %1</source>
        <translation>Gráfico de biorritmos de %1</translation>
    </message>
    <message>
        <source>%1; the interpretation is open: press F6 to read it.</source>
        <translation>%1; la interpretación está abierta: pulse F6 para leerla.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 de %2 días</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Wavelon: Compare</source>
        <translation>Wavelon: Comparar</translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation>&amp;Con:</translation>
    </message>
    <message>
        <source>The share of days on which both are positive or both negative; days on which either is critical are not counted.</source>
        <translation>La proporción de días en que ambos son positivos o ambos negativos; no se cuentan los días en que alguno de los dos es crítico.</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparar a %1</translation>
    </message>
    <message>
        <source>Wavelon: Compare %1 with %2</source>
        <translation>Wavelon: Comparar a %1 con %2</translation>
    </message>
    <message>
        <source>Add a second person in People to compare with.</source>
        <translation>Añada una segunda persona en Personas para comparar.</translation>
    </message>
</context>
<context>
    <name>CriticalDays</name>
    <message>
        <source>No critical days.</source>
        <translation>Ningún día crítico.</translation>
    </message>
    <message>
        <source>1 critical day.</source>
        <translation>1 día crítico.</translation>
    </message>
    <message>
        <source>%1 critical days.</source>
        <translation>%1 días críticos.</translation>
    </message>
    <message>
        <source>1 critical day, %2 of them with two or more cycles (in bold).</source>
        <translation>1 día crítico, %2 de ellos con dos o más ciclos (en negrita).</translation>
    </message>
    <message>
        <source>%1 critical days, %2 of them with two or more cycles (in bold).</source>
        <translation>%1 días críticos, %2 de ellos con dos o más ciclos (en negrita).</translation>
    </message>
</context>
<context>
    <name>CriticalDaysExport</name>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Ciclos críticos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Critical day: %1</source>
        <translation>Día crítico: %1</translation>
    </message>
    <message>
        <source>Critical day for %1: %2</source>
        <translation>Día crítico de %1: %2</translation>
    </message>
    <message>
        <source>Critical cycles: %1. Two or more cycles are critical on this day.</source>
        <translation>Ciclos críticos: %1. Ese día son críticos dos o más ciclos.</translation>
    </message>
    <message>
        <source>Critical cycles: %1.</source>
        <translation>Ciclos críticos: %1.</translation>
    </message>
</context>
<context>
    <name>CriticalDaysWindow</name>
    <message>
        <source>Wavelon: Critical days</source>
        <translation>Wavelon: Días críticos</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Días críticos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Ciclos críticos</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>&amp;Reminder the evening before (iCalendar)</source>
        <translation>&amp;Recordatorio la víspera (iCalendar)</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Guardar como &amp;CSV...</translation>
    </message>
    <message>
        <source>Save as &amp;iCalendar...</source>
        <translation>Guardar como &amp;iCalendar...</translation>
    </message>
    <message>
        <source>Critical days of %1, born %2</source>
        <translation>Días críticos de %1, nacido/a el %2</translation>
    </message>
    <message>
        <source>The range ends before it begins.</source>
        <translation>El periodo termina antes de empezar.</translation>
    </message>
    <message>
        <source>Save critical days as CSV</source>
        <translation>Guardar los días críticos como CSV</translation>
    </message>
    <message>
        <source>critical days</source>
        <translation>días críticos</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save critical days as iCalendar</source>
        <translation>Guardar los días críticos como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Archivo iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positivo</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>crítico</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativo</translation>
    </message>
</context>
<context>
    <name>ExportChartWindow</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Wavelon: Export chart</source>
        <translation>Wavelon: Exportar gráfico</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>The chart as the window shows it now: the same days, cycles, colours and legend. Choose PNG, SVG or PDF by the file type.</source>
        <translation>El gráfico tal como lo muestra ahora la ventana: los mismos días, ciclos, colores y leyenda. La extensión del archivo elige el formato: PNG, SVG o PDF.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Window si&amp;ze</source>
        <translation>&amp;Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Wavelon: Export chart of %1</source>
        <translation>Wavelon: Exportar el gráfico de %1</translation>
    </message>
    <message>
        <source>There is no chart to export: add a person in People.</source>
        <translation>No hay ningún gráfico que exportar: añada una persona en Personas.</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>gráfico</translation>
    </message>
    <message>
        <source>Cannot export to %1: the file name must end in .png, .svg or .pdf.</source>
        <translation>No se puede exportar a %1: el nombre del archivo debe terminar en .png, .svg o .pdf.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>it is too large to be a help file</source>
        <translation>es demasiado grande para ser un archivo de ayuda</translation>
    </message>
    <message>
        <source>the program could not tell where it is installed</source>
        <translation>el programa no pudo determinar dónde está instalado</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>its text is nested too deeply to be a help file</source>
        <translation>su texto está anidado a demasiada profundidad para ser un archivo de ayuda</translation>
    </message>
    <message>
        <source>Wavelon Help</source>
        <translation>Ayuda de Wavelon</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>Acerca &amp;de Wavelon...</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be opened: %2.&lt;/p&gt;&lt;p&gt;Wavelon looks for its help file beside the program, under the program&apos;s own name with the extension &quot;.hlp&quot;, and then among the data files it was installed with. Installing Wavelon again puts the file back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;No se pudo abrir el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;&lt;p&gt;Wavelon busca su archivo de ayuda junto al programa, con el nombre del programa y la extensión «.hlp», y después entre los archivos de datos con los que se instaló. Al instalar Wavelon de nuevo, el archivo vuelve a su sitio.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InterpretationWindow</name>
    <message>
        <source>Interpretation</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>Interpretation: %1</source>
        <translation>Interpretación: %1</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>%1: red line</source>
        <translation>%1: línea roja</translation>
    </message>
    <message>
        <source>%1: green line</source>
        <translation>%1: línea verde</translation>
    </message>
    <message>
        <source>%1: yellow line</source>
        <translation>%1: línea amarilla</translation>
    </message>
    <message>
        <source>%1: blue line</source>
        <translation>%1: línea azul</translation>
    </message>
    <message>
        <source>%1: solid line</source>
        <translation>%1: línea continua</translation>
    </message>
    <message>
        <source>%1: dashed line</source>
        <translation>%1: línea discontinua</translation>
    </message>
    <message>
        <source>%1: dotted line</source>
        <translation>%1: línea de puntos</translation>
    </message>
    <message>
        <source>%1: dash-dotted line</source>
        <translation>%1: línea de trazos y puntos</translation>
    </message>
</context>
<context>
    <name>Margins</name>
    <message>
        <source>Left</source>
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>derecho</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>inferior</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The %1 margin is smaller than the minimum printer margin set by the driver. You can correct this by choosing a larger margin. The printer margins are:</source>
        <translation>El margen %1 es menor que el margen mínimo que fija el controlador de la impresora. Elija un margen mayor para corregirlo. Los márgenes de la impresora son:</translation>
    </message>
    <message>
        <source>The combination of paper width, left margin and right margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>El ancho del papel y los márgenes izquierdo y derecho no dejan espacio para imprimir. <byte value="xd"/>
Corríjalo con «Configurar...» o cambiando los márgenes.</translation>
    </message>
    <message>
        <source>The combination of paper height, top margin and bottom margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>El alto del papel y los márgenes superior e inferior no dejan espacio para imprimir. <byte value="xd"/>
Corríjalo con «Configurar...» o cambiando los márgenes.</translation>
    </message>
    <message>
        <source>The %1 margin setting is incorrect. It should be in the range 0 to 100.</source>
        <translation>El valor del margen %1 no es correcto. Debe estar entre 0 y 100.</translation>
    </message>
    <message>
        <source>%1 × %2 cm (portrait).</source>
        <translation>%1 × %2 cm (vertical).</translation>
    </message>
    <message>
        <source>%1 × %2 cm (landscape).</source>
        <translation>%1 × %2 cm (horizontal).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (portrait).</source>
        <translation>%1 × %2 pulgadas (vertical).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (landscape).</source>
        <translation>%1 × %2 pulgadas (horizontal).</translation>
    </message>
    <message>
        <source>Unable to open Wavelon interpretation message file: Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>No se puede abrir el archivo de interpretaciones de Wavelon: Wavelon.dat. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>Unable to read index from interpretation message file Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>No se puede leer el índice del archivo de interpretaciones Wavelon.dat. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>An internal error has been detected whilst compiling the interpretation text. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Se ha producido un error interno al componer el texto de la interpretación. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Please check the date you have specified.<byte value="xd"/>Day should be between 1 and 31 (depends on month).<byte value="xd"/>Month should be between 1 and 12.<byte value="xd"/>Year should be between 1800 and 2800.</source>
        <translation>Compruebe la fecha indicada.<byte value="xd"/>El día debe estar entre 1 y 31 (según el mes).<byte value="xd"/>El mes debe estar entre 1 y 12.<byte value="xd"/>El año debe estar entre 1800 y 2800.</translation>
    </message>
    <message>
        <source>Error in Date</source>
        <translation>Fecha errónea</translation>
    </message>
    <message>
        <source>Error in Date of Birth</source>
        <translation>Fecha de nacimiento errónea</translation>
    </message>
    <message>
        <source>The names database is currently full. You must remove at least one name before you can add a new one.</source>
        <translation>La lista de nombres está llena. Elimine al menos un nombre antes de añadir uno nuevo.</translation>
    </message>
    <message>
        <source>Database Full</source>
        <translation>Lista llena</translation>
    </message>
    <message>
        <source>Wavelon: Print Error</source>
        <translation>Wavelon: Error de impresión</translation>
    </message>
    <message>
        <source>Cannot identify default printer. Use the system&apos;s printer settings to set a default printer.</source>
        <translation>No hay ninguna impresora predeterminada. Elija una en la configuración de impresión del sistema.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is not running or not answering.</source>
        <translation>El sistema de impresión (CUPS) no está en marcha o no responde.</translation>
    </message>
    <message>
        <source>Unable to print on %1</source>
        <translation>No se puede imprimir en %1</translation>
    </message>
    <message>
        <source>Unable to load printer driver. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>No se puede cargar el controlador de la impresora. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>The page size you have selected is too small to print the interpretation text. Correct this by reducing the margins and/or choosing a larger paper size.</source>
        <translation>El tamaño de papel elegido es demasiado pequeño para el texto de la interpretación. Reduzca los márgenes o elija un papel más grande.</translation>
    </message>
    <message>
        <source>Insufficient free disk space for temporary print files.</source>
        <translation>No hay espacio libre suficiente en el disco para los archivos temporales de impresión.</translation>
    </message>
    <message>
        <source>Insufficient free memory to complete printing.</source>
        <translation>No hay memoria suficiente para terminar la impresión.</translation>
    </message>
    <message>
        <source>The printing system did not accept the document for %1, so nothing was printed. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>El sistema de impresión no aceptó el documento para %1; no se imprimió nada. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>The printing system stopped while printing on %1; the document may be incomplete. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>El sistema de impresión se detuvo mientras imprimía en %1; puede que el documento esté incompleto. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>Wavelon could not read its settings file %1: %2. It starts with its default settings and no people, and saves no changes until it is started again with a file it can read, so that the file stays as it is. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon no pudo leer su archivo de configuración %1: %2. Se inicia con la configuración predeterminada y sin personas, y no guarda ningún cambio hasta que se vuelva a iniciar con un archivo legible, para que el archivo quede como está. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Read</source>
        <translation>Wavelon: Configuración no leída</translation>
    </message>
    <message>
        <source>Wavelon could not save this change in its settings file %1: %2. The file keeps its earlier contents. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon no pudo guardar este cambio en su archivo de configuración %1: %2. El archivo conserva su contenido anterior. Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Saved</source>
        <translation>Wavelon: Configuración no guardada</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>No se puede escribir %1: %2. Un archivo que ya existía con este nombre queda como estaba.</translation>
    </message>
    <message>
        <source>Cannot export the chart to %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>No se puede exportar el gráfico a %1: %2. Un archivo que ya existía con este nombre queda como estaba.</translation>
    </message>
    <message>
        <source>Wavelon: File Not Saved</source>
        <translation>Wavelon: Archivo no guardado</translation>
    </message>
    <message>
        <source>You have specified a date before %1&apos;s date of birth. Please choose a later date.</source>
        <translation>La fecha indicada es anterior a la fecha de nacimiento de %1. Elija una fecha posterior.</translation>
    </message>
    <message>
        <source>The printing system refused the document for %1, so nothing was printed. It said: %2 Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>El sistema de impresión rechazó el documento para %1; no se imprimió nada. Su mensaje: %2 Consulte la sección «Troubleshooting» de la guía del usuario.</translation>
    </message>
</context>
<context>
    <name>PEOPLE dialog</name>
    <message>
        <source>Wavelon: People</source>
        <translation>Wavelon: Personas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>PRINT dialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon: Imprimir</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Biorhythm chart only</source>
        <translation>Solo &amp;gráfico</translation>
    </message>
    <message>
        <source>&amp;Interpretation only</source>
        <translation>Solo &amp;interpretación</translation>
    </message>
    <message>
        <source>Chart &amp;and interpretation</source>
        <translation>Gráfico &amp;y interpretación</translation>
    </message>
    <message>
        <source>Chart format</source>
        <translation>Tamaño del gráfico</translation>
    </message>
    <message>
        <source>&amp;Full page</source>
        <translation>Página &amp;entera</translation>
    </message>
    <message>
        <source>&amp;Half page</source>
        <translation>Me&amp;dia página</translation>
    </message>
    <message>
        <source>&amp;Quarter page</source>
        <translation>Cuar&amp;to de página</translation>
    </message>
    <message>
        <source>Paper size (w × h):</source>
        <translation>Papel (an × al):</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>&amp;Use default margins</source>
        <translation>Márgenes &amp;predeterminados</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sup.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inf.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>I&amp;nches</source>
        <translation>P&amp;ulgadas</translation>
    </message>
    <message>
        <source>c&amp;m</source>
        <translation>c&amp;m</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imp&amp;rimir</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>Con&amp;figurar...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PeopleDialog</name>
    <message>
        <source>NewName</source>
        <translation>Nombre nuevo</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Wavelon biorhythms for %1</source>
        <translation>Biorritmos de Wavelon para %1</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>One-sided</source>
        <translation>Una cara</translation>
    </message>
    <message>
        <source>Two-sided, long edge</source>
        <translation>Doble cara, borde largo</translation>
    </message>
    <message>
        <source>Two-sided, short edge</source>
        <translation>Doble cara, borde corto</translation>
    </message>
    <message>
        <source>Wavelon: Setup Printer</source>
        <translation>Wavelon: Configurar la impresora</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>&amp;Tamaño del papel:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Print in &amp;colour</source>
        <translation>Imprimir en &amp;color</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>Im&amp;presión:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>local spooler</source>
        <translation>cola de impresión local</translation>
    </message>
    <message>
        <source>%1 printer on %2</source>
        <translation>Impresora %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OutputTarget</name>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
</context>
<context>
    <name>SafeFileWrite</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <translation>no es un archivo normal sino una tubería, un dispositivo o un socket</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <translation>ocupa más de %1 MB, mucho más que cualquier archivo de configuración</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>sus permisos no permiten leerlo</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a regular file</source>
        <translation>su archivo de bloqueo %1 es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a regular file</source>
        <translation>su archivo de bloqueo %1 es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>its lock file %1 is a link, not a regular file</source>
        <translation>su archivo de bloqueo %1 es un enlace, no un archivo normal</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>another copy of Wavelon kept it in use for more than %1 seconds</source>
        <translation>otro Wavelon en marcha lo tuvo ocupado más de %1 segundos</translation>
    </message>
    <message>
        <source>no lock against other copies of Wavelon could be made beside it (is the folder read-only or the disk full?)</source>
        <translation>no se pudo crear a su lado un bloqueo frente a otros Wavelon en marcha (¿la carpeta es de solo lectura o el disco está lleno?)</translation>
    </message>
    <message>
        <source>a new copy could not be made beside it: </source>
        <translation>no se pudo crear una copia nueva a su lado: </translation>
    </message>
    <message>
        <source>its permissions could not be kept: </source>
        <translation>no se pudieron conservar sus permisos: </translation>
    </message>
    <message>
        <source>the new copy could not be written: </source>
        <translation>no se pudo escribir la copia nueva: </translation>
    </message>
    <message>
        <source>it could not be replaced: </source>
        <translation>no se pudo sustituir: </translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>it could not be read: </source>
        <translation>no se pudo leer: </translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>&amp;People</source>
        <translation>&amp;Personas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Interpret</source>
        <translation>&amp;Interpretar</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>Imp&amp;rimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>VIEW dialog</name>
    <message>
        <source>Wavelon: View</source>
        <translation>Wavelon: Vista</translation>
    </message>
    <message>
        <source>Colou&amp;r</source>
        <translation>Colo&amp;r</translation>
    </message>
    <message>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monocromo</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>&amp;Intuitional biorhythm</source>
        <translation>Biorritmo &amp;intuitivo</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>31 days</source>
        <translation>31 días</translation>
    </message>
    <message>
        <source>Period visible</source>
        <translation>Periodo visible</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
</context>
</TS>
