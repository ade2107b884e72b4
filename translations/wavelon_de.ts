<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_GB">
<context>
    <name>ABORT dialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ABOUT dialog</name>
    <message>
        <source>About Wavelon</source>
        <translation>Über Wavelon</translation>
    </message>
    <message>
        <source>Version 1.1 Release 1.0</source>
        <translation>Version 1.1, Ausgabe 1.0</translation>
    </message>
    <message>
        <source>Wavelon: the biorhythm program</source>
        <translation>Wavelon: das Biorhythmus-Programm</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>AbortDialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon: Drucken</translation>
    </message>
    <message>
        <source>Printing page</source>
        <translation>Es wird gedruckt: Seite</translation>
    </message>
    <message>
        <source>Handing the job to the printer</source>
        <translation>Der Auftrag wird an den Drucker übergeben</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>&amp;Critical days...</source>
        <translation>&amp;Kritische Tage...</translation>
    </message>
    <message>
        <source>C&amp;ompare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Export chart...</source>
        <translation>Diagramm &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>Ü&amp;ber Wavelon...</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Biorhythm chart of %1</source>
        <translation>Biorhythmus-Diagramm von %1</translation>
    </message>
    <message>
        <source>No people yet: press P or click People to add someone.</source>
        <translation>Noch niemand eingetragen: Drücken Sie P oder klicken Sie auf Personen, um jemanden hinzuzufügen.</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Gezeigte Tage</translation>
    </message>
    <message>
        <source>%1; the interpretation is open: press F6 to read it.</source>
        <translation>%1; die Deutung ist geöffnet: Drücken Sie F6, um sie zu lesen.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Mean</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 von %2 Tagen</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Wavelon: Compare</source>
        <translation>Wavelon: Vergleich</translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation>&amp;Mit:</translation>
    </message>
    <message>
        <source>The share of days on which both are positive or both negative; days on which either is critical are not counted.</source>
        <translation>Der Anteil der Tage, an denen beide positiv oder beide negativ sind; Tage, an denen einer der beiden kritisch ist, zählen nicht.</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergleich von %1</translation>
    </message>
    <message>
        <source>Wavelon: Compare %1 with %2</source>
        <translation>Wavelon: Vergleich von %1 mit %2</translation>
    </message>
    <message>
        <source>Add a second person in People to compare with.</source>
        <translation>Fügen Sie unter Personen eine zweite Person hinzu, um zu vergleichen.</translation>
    </message>
</context>
<context>
    <name>CriticalDays</name>
    <message>
        <source>No critical days.</source>
        <translation>Keine kritischen Tage.</translation>
    </message>
    <message>
        <source>1 critical day.</source>
        <translation>1 kritischer Tag.</translation>
    </message>
    <message>
        <source>%1 critical days.</source>
        <translation>%1 kritische Tage.</translation>
    </message>
    <message>
        <source>1 critical day, %2 of them with two or more cycles (in bold).</source>
        <translation>1 kritischer Tag, davon %2 mit zwei oder mehr Zyklen (fett).</translation>
    </message>
    <message>
        <source>%1 critical days, %2 of them with two or more cycles (in bold).</source>
        <translation>%1 kritische Tage, davon %2 mit zwei oder mehr Zyklen (fett).</translation>
    </message>
</context>
<context>
    <name>CriticalDaysExport</name>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Kritische Zyklen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Critical day: %1</source>
        <translation>Kritischer Tag: %1</translation>
    </message>
    <message>
        <source>Critical day for %1: %2</source>
        <translation>Kritischer Tag für %1: %2</translation>
    </message>
    <message>
        <source>Critical cycles: %1. Two or more cycles are critical on this day.</source>
        <translation>Kritische Zyklen: %1. An diesem Tag sind zwei oder mehr Zyklen kritisch.</translation>
    </message>
    <message>
        <source>Critical cycles: %1.</source>
        <translation>Kritische Zyklen: %1.</translation>
    </message>
</context>
<context>
    <name>CriticalDaysWindow</name>
    <message>
        <source>Wavelon: Critical days</source>
        <translation>Wavelon: Kritische Tage</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Kritische Zyklen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>&amp;Reminder the evening before (iCalendar)</source>
        <translation>&amp;Erinnerung am Vorabend (iCalendar)</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;iCalendar...</source>
        <translation>Als &amp;iCalendar speichern...</translation>
    </message>
    <message>
        <source>Critical days of %1, born %2</source>
        <translation>Kritische Tage von %1, geboren am %2</translation>
    </message>
    <message>
        <source>The range ends before it begins.</source>
        <translation>Der Zeitraum endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>Save critical days as CSV</source>
        <translation>Kritische Tage als CSV speichern</translation>
    </message>
    <message>
        <source>critical days</source>
        <translation>kritische Tage</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Save critical days as iCalendar</source>
        <translation>Kritische Tage als iCalendar speichern</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar-Datei (*.ics)</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Kritische Tage</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
</context>
<context>
    <name>ExportChartWindow</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Wavelon: Export chart</source>
        <translation>Wavelon: Diagramm exportieren</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>The chart as the window shows it now: the same days, cycles, colours and legend. Choose PNG, SVG or PDF by the file type.</source>
        <translation>Das Diagramm, wie das Fenster es jetzt zeigt: dieselben Tage, Zyklen, Farben und Legende. Die Dateiendung bestimmt das Format: PNG, SVG oder PDF.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Wavelon: Export chart of %1</source>
        <translation>Wavelon: Diagramm von %1 exportieren</translation>
    </message>
    <message>
        <source>There is no chart to export: add a person in People.</source>
        <translation>Es gibt kein Diagramm zum Exportieren: Fügen Sie unter Personen eine Person hinzu.</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Cannot export to %1: the file name must end in .png, .svg or .pdf.</source>
        <translation>Export nach %1 nicht möglich: Der Dateiname muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Window si&amp;ze</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>the program could not tell where it is installed</source>
        <translation>das Programm konnte nicht feststellen, wo es installiert ist</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>sie ist zu groß für eine Hilfedatei</translation>
    </message>
    <message>
        <source>Wavelon Help</source>
        <translation>Wavelon-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>Ü&amp;ber Wavelon...</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be opened: %2.&lt;/p&gt;&lt;p&gt;Wavelon looks for its help file beside the program, under the program&apos;s own name with the extension &quot;.hlp&quot;, and then among the data files it was installed with. Installing Wavelon again puts the file back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht geöffnet werden: %2.&lt;/p&gt;&lt;p&gt;Wavelon sucht seine Hilfedatei neben dem Programm, unter dem Namen des Programms mit der Endung „.hlp“, und dann unter den Datendateien, mit denen es installiert wurde. Wenn Sie Wavelon neu installieren, ist die Datei wieder da.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>its text is nested too deeply to be a help file</source>
        <translation>ihr Text ist zu tief verschachtelt für eine Hilfedatei</translation>
    </message>
</context>
<context>
    <name>InterpretationWindow</name>
    <message>
        <source>Interpretation</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Interpretation: %1</source>
        <translation>Deutung: %1</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>%1: red line</source>
        <translation>%1: rote Linie</translation>
    </message>
    <message>
        <source>%1: green line</source>
        <translation>%1: grüne Linie</translation>
    </message>
    <message>
        <source>%1: yellow line</source>
        <translation>%1: gelbe Linie</translation>
    </message>
    <message>
        <source>%1: blue line</source>
        <translation>%1: blaue Linie</translation>
    </message>
    <message>
        <source>%1: solid line</source>
        <translation>%1: durchgezogene Linie</translation>
    </message>
    <message>
        <source>%1: dashed line</source>
        <translation>%1: gestrichelte Linie</translation>
    </message>
    <message>
        <source>%1: dotted line</source>
        <translation>%1: gepunktete Linie</translation>
    </message>
    <message>
        <source>%1: dash-dotted line</source>
        <translation>%1: strichpunktierte Linie</translation>
    </message>
</context>
<context>
    <name>Margins</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The %1 margin is smaller than the minimum printer margin set by the driver. You can correct this by choosing a larger margin. The printer margins are:</source>
        <translation>Der Rand „%1“ ist kleiner als der kleinste Druckerrand, den der Treiber vorgibt. Wählen Sie einen größeren Rand, um das zu beheben. Die Druckerränder sind:</translation>
    </message>
    <message>
        <source>The combination of paper width, left margin and right margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>Papierbreite, linker und rechter Rand lassen zusammen keinen Platz zum Drucken. <byte value="xd"/>
Ändern Sie das mit „Einrichten...“ oder mit anderen Rändern.</translation>
    </message>
    <message>
        <source>The combination of paper height, top margin and bottom margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>Papierhöhe, oberer und unterer Rand lassen zusammen keinen Platz zum Drucken. <byte value="xd"/>
Ändern Sie das mit „Einrichten...“ oder mit anderen Rändern.</translation>
    </message>
    <message>
        <source>The %1 margin setting is incorrect. It should be in the range 0 to 100.</source>
        <translation>Die Einstellung für den Rand „%1“ ist falsch. Sie muss zwischen 0 und 100 liegen.</translation>
    </message>
    <message>
        <source>%1 × %2 cm (portrait).</source>
        <translation>%1 × %2 cm (Hochformat).</translation>
    </message>
    <message>
        <source>%1 × %2 cm (landscape).</source>
        <translation>%1 × %2 cm (Querformat).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (portrait).</source>
        <translation>%1 × %2 Zoll (Hochformat).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (landscape).</source>
        <translation>%1 × %2 Zoll (Querformat).</translation>
    </message>
    <message>
        <source>Unable to open Wavelon interpretation message file: Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Die Wavelon-Deutungsdatei Wavelon.dat kann nicht geöffnet werden. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>Unable to read index from interpretation message file Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Der Index der Deutungsdatei Wavelon.dat kann nicht gelesen werden. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>An internal error has been detected whilst compiling the interpretation text. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Beim Zusammenstellen des Deutungstextes ist ein interner Fehler aufgetreten. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Please check the date you have specified.<byte value="xd"/>Day should be between 1 and 31 (depends on month).<byte value="xd"/>Month should be between 1 and 12.<byte value="xd"/>Year should be between 1800 and 2800.</source>
        <translation>Bitte prüfen Sie das angegebene Datum.<byte value="xd"/>Der Tag muss zwischen 1 und 31 liegen (je nach Monat).<byte value="xd"/>Der Monat muss zwischen 1 und 12 liegen.<byte value="xd"/>Das Jahr muss zwischen 1800 und 2800 liegen.</translation>
    </message>
    <message>
        <source>Error in Date</source>
        <translation>Fehler im Datum</translation>
    </message>
    <message>
        <source>Error in Date of Birth</source>
        <translation>Fehler im Geburtsdatum</translation>
    </message>
    <message>
        <source>The names database is currently full. You must remove at least one name before you can add a new one.</source>
        <translation>Die Namensliste ist voll. Sie müssen mindestens einen Namen löschen, bevor Sie einen neuen anlegen können.</translation>
    </message>
    <message>
        <source>Database Full</source>
        <translation>Namensliste voll</translation>
    </message>
    <message>
        <source>Wavelon: Print Error</source>
        <translation>Wavelon: Fehler beim Drucken</translation>
    </message>
    <message>
        <source>Unable to print on %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>Unable to load printer driver. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Der Druckertreiber kann nicht geladen werden. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>The page size you have selected is too small to print the interpretation text. Correct this by reducing the margins and/or choosing a larger paper size.</source>
        <translation>Das gewählte Papierformat ist zu klein für den Deutungstext. Verkleinern Sie die Ränder und/oder wählen Sie ein größeres Papierformat.</translation>
    </message>
    <message>
        <source>Insufficient free disk space for temporary print files.</source>
        <translation>Nicht genug freier Speicherplatz für temporäre Druckdateien.</translation>
    </message>
    <message>
        <source>Insufficient free memory to complete printing.</source>
        <translation>Nicht genug freier Arbeitsspeicher, um den Druck abzuschließen.</translation>
    </message>
    <message>
        <source>The printing system did not accept the document for %1, so nothing was printed. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Das Drucksystem hat das Dokument für %1 nicht angenommen; es wurde nichts gedruckt. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>The printing system stopped while printing on %1; the document may be incomplete. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Das Drucksystem hat beim Drucken auf %1 angehalten; das Dokument ist vielleicht unvollständig. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>Wavelon could not read its settings file %1: %2. It starts with its default settings and no people, and saves no changes until it is started again with a file it can read, so that the file stays as it is. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon konnte seine Einstellungsdatei %1 nicht lesen: %2. Es startet mit den Standardeinstellungen und ohne Personen und speichert keine Änderungen, bis es wieder mit einer lesbaren Datei gestartet wird, damit die Datei bleibt, wie sie ist. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Read</source>
        <translation>Wavelon: Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>Wavelon could not save this change in its settings file %1: %2. The file keeps its earlier contents. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon konnte diese Änderung nicht in seiner Einstellungsdatei %1 speichern: %2. Die Datei behält ihren bisherigen Inhalt. Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Saved</source>
        <translation>Wavelon: Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>You have specified a date before %1&apos;s date of birth. Please choose a later date.</source>
        <translation>Sie haben ein Datum vor dem Geburtsdatum von %1 angegeben. Bitte wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>The printing system refused the document for %1, so nothing was printed. It said: %2 Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Das Drucksystem hat das Dokument für %1 abgelehnt; es wurde nichts gedruckt. Seine Meldung: %2 Bitte lesen Sie den Abschnitt „Troubleshooting“ im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Eine Datei, die unter diesem Namen schon da war, bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Cannot export the chart to %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>Das Diagramm kann nicht nach %1 exportiert werden: %2. Eine Datei, die unter diesem Namen schon da war, bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Wavelon: File Not Saved</source>
        <translation>Wavelon: Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>Cannot identify default printer. Use the system&apos;s printer settings to set a default printer.</source>
        <translation>Kein Standarddrucker gefunden. Legen Sie in den Systemeinstellungen einen Standarddrucker fest.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is not running or not answering.</source>
        <translation>Das Drucksystem (CUPS) läuft nicht oder antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>PEOPLE dialog</name>
    <message>
        <source>Wavelon: People</source>
        <translation>Wavelon: Personen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>PRINT dialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon: Drucken</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Biorhythm chart only</source>
        <translation>&amp;Nur Diagramm</translation>
    </message>
    <message>
        <source>&amp;Interpretation only</source>
        <translation>Nur Deu&amp;tung</translation>
    </message>
    <message>
        <source>Chart &amp;and interpretation</source>
        <translation>Diagramm &amp;und Deutung</translation>
    </message>
    <message>
        <source>Chart format</source>
        <translation>Diagrammgröße</translation>
    </message>
    <message>
        <source>&amp;Full page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>&amp;Half page</source>
        <translation>&amp;Halbe Seite</translation>
    </message>
    <message>
        <source>&amp;Quarter page</source>
        <translation>&amp;Viertelseite</translation>
    </message>
    <message>
        <source>Paper size (w × h):</source>
        <translation>Papier (B × H):</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>&amp;Use default margins</source>
        <translation>Standard&amp;ränder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>I&amp;nches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>c&amp;m</source>
        <translation>c&amp;m</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>Far&amp;be</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PeopleDialog</name>
    <message>
        <source>NewName</source>
        <translation>Neuer Name</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Wavelon biorhythms for %1</source>
        <translation>Wavelon-Biorhythmen für %1</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>One-sided</source>
        <translation>Einseitig</translation>
    </message>
    <message>
        <source>Two-sided, long edge</source>
        <translation>Beidseitig, lange Kante</translation>
    </message>
    <message>
        <source>Two-sided, short edge</source>
        <translation>Beidseitig, kurze Kante</translation>
    </message>
    <message>
        <source>Wavelon: Setup Printer</source>
        <translation>Wavelon: Drucker einrichten</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>&amp;Papierformat:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Print in &amp;colour</source>
        <translation>In &amp;Farbe drucken</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Bedrucken:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>local spooler</source>
        <translation>lokaler Druckdienst</translation>
    </message>
    <message>
        <source>%1 printer on %2</source>
        <translation>Drucker %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OutputTarget</name>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>es ist eine Verknüpfung auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>es ist eine Verknüpfung auf eine Datei eines anderen Benutzers</translation>
    </message>
</context>
<context>
    <name>SafeFileWrite</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <translation>es ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <translation>sie ist größer als %1 MB, weit mehr als jede Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>ihre Zugriffsrechte erlauben das Lesen nicht</translation>
    </message>
    <message>
        <source>a new copy could not be made beside it: </source>
        <translation>daneben konnte keine neue Kopie angelegt werden: </translation>
    </message>
    <message>
        <source>its permissions could not be kept: </source>
        <translation>ihre Zugriffsrechte konnten nicht erhalten werden: </translation>
    </message>
    <message>
        <source>the new copy could not be written: </source>
        <translation>die neue Kopie konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>it could not be replaced: </source>
        <translation>sie konnte nicht ersetzt werden: </translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>sie ist ein Verweis auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>ihr Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>another copy of Wavelon kept it in use for more than %1 seconds</source>
        <translation>ein anderes laufendes Wavelon hat sie länger als %1 Sekunden belegt</translation>
    </message>
    <message>
        <source>no lock against other copies of Wavelon could be made beside it (is the folder read-only or the disk full?)</source>
        <translation>daneben konnte keine Sperre gegen andere laufende Wavelon-Programme angelegt werden (ist der Ordner schreibgeschützt oder die Festplatte voll?)</translation>
    </message>
    <message>
        <source>it could not be read: </source>
        <translation>sie konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a regular file</source>
        <translation>ihre Sperrdatei %1 ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a regular file</source>
        <translation>ihre Sperrdatei %1 ist eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file %1 is a link, not a regular file</source>
        <translation>ihre Sperrdatei %1 ist ein Verweis, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>ihre Sperrdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>&amp;People</source>
        <translation>&amp;Personen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Interpret</source>
        <translation>De&amp;utung</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>VIEW dialog</name>
    <message>
        <source>Wavelon: View</source>
        <translation>Wavelon: Ansicht</translation>
    </message>
    <message>
        <source>Colou&amp;r</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monochrom</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;Intuitional biorhythm</source>
        <translation>&amp;Intuitiver Rhythmus</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>31 days</source>
        <translation>31 Tage</translation>
    </message>
    <message>
        <source>Period visible</source>
        <translation>Sichtbarer Zeitraum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
</context>
</TS>
