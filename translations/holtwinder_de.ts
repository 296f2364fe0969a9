<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Holtwinder</name>
    <message>
        <source>No current player</source>
        <translation>Kein aktueller Spieler</translation>
    </message>
    <message>
        <source>Current Player</source>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Holtwinder Help</source>
        <translation>Holtwinder-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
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
        <source>Holtwinder Help - %1</source>
        <translation>Holtwinder-Hilfe - %1</translation>
    </message>
    <message>
        <source>Select Current Player</source>
        <translation>Aktuellen Spieler wählen</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Aktueller Spieler: %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Add Round</source>
        <translation>Runde eintragen</translation>
    </message>
    <message>
        <source>Line Graphs</source>
        <translation>Liniendiagramme</translation>
    </message>
    <message>
        <source>Pie Graphs</source>
        <translation>Kreisdiagramme</translation>
    </message>
    <message>
        <source>Stroke Calcs.</source>
        <translation>Schlagrechner</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Rankings</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>Worldstats</source>
        <translation>Worldstats</translation>
    </message>
    <message>
        <source>Hole by Hole</source>
        <translation>Loch für Loch</translation>
    </message>
    <message>
        <source>Seasons and Courses</source>
        <translation>Saisons und Plätze</translation>
    </message>
    <message>
        <source>Where the Strokes Go</source>
        <translation>Wo die Schläge bleiben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Create &amp;Worldstats File</source>
        <translation>&amp;Worldstats-Datei erstellen</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data...</source>
        <translation>Alle Daten &amp;sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore All Data...</source>
        <translation>Alle Daten wieder&amp;herstellen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <translation>&amp;Aktueller Spieler</translation>
    </message>
    <message>
        <source>&amp;Course</source>
        <translation>&amp;Platz</translation>
    </message>
    <message>
        <source>&amp;View / Edit</source>
        <translation>&amp;Ansehen / Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Hole by Hole</source>
        <translation>&amp;Loch für Loch</translation>
    </message>
    <message>
        <source>&amp;Seasons and Courses</source>
        <translation>&amp;Saisons und Plätze</translation>
    </message>
    <message>
        <source>&amp;Where the Strokes Go</source>
        <translation>&amp;Wo die Schläge bleiben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Press &lt;F1&gt; for Help</source>
        <translation>Hilfe mit &lt;F1&gt; &amp;aufrufen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wechseln</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Holtwinder Graphs</source>
        <translation>Holtwinder-Diagramme</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>PLAYER SCORING PROGRESSION</source>
        <translation>SCORE-VERLAUF DES SPIELERS</translation>
    </message>
    <message>
        <source>Performance report table</source>
        <translation>Tabelle des Leistungsberichts</translation>
    </message>
    <message>
        <source>Player Performance Report</source>
        <translation>Leistungsbericht des Spielers</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Runde</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Round Analysis</source>
        <translation>Rundenanalyse</translation>
    </message>
    <message>
        <source>Round Info</source>
        <translation>Rundeninfo</translation>
    </message>
    <message>
        <source>Select Current Player from Main Window</source>
        <translation>Aktuellen Spieler im Hauptfenster wählen</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Select graph to view at right</source>
        <translation>Diagramm rechts auswählen</translation>
    </message>
    <message>
        <source>Rows on a red ground: the three hardest holes</source>
        <translation>Zeilen auf rotem Grund: die drei schwersten Löcher</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Rows on a red ground</source>
        <translation>Zeilen auf rotem Grund</translation>
    </message>
    <message>
        <source>Hole chart</source>
        <translation>Lochdiagramm</translation>
    </message>
    <message>
        <source>Between table and chart</source>
        <translation>Zwischen Tabelle und Diagramm</translation>
    </message>
    <message>
        <source>one of the three hardest holes</source>
        <translation>eines der drei schwersten Löcher</translation>
    </message>
    <message>
        <source>Bars:</source>
        <translation>Balken:</translation>
    </message>
    <message>
        <source>under +0.50</source>
        <translation>unter +0.50</translation>
    </message>
    <message>
        <source>+0.50 to +1.00</source>
        <translation>+0.50 bis +1.00</translation>
    </message>
    <message>
        <source>over +1.00</source>
        <translation>über +1.00</translation>
    </message>
    <message>
        <source>Average to par per hole</source>
        <translation>Schnitt zu Par je Loch</translation>
    </message>
    <message>
        <source>Hole by hole table</source>
        <translation>Tabelle Loch für Loch</translation>
    </message>
    <message>
        <source>In red: the three hardest holes</source>
        <translation>In Rot: die drei schwersten Löcher</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>To par</source>
        <translation>Zu Par</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Putts</source>
        <translation>Putts</translation>
    </message>
    <message>
        <source>Fairways %</source>
        <translation>Fairways %</translation>
    </message>
    <message>
        <source>GIR %</source>
        <translation>GIR %</translation>
    </message>
    <message>
        <source>Up &amp; down %</source>
        <translation>Up &amp; Down %</translation>
    </message>
    <message>
        <source>Sand saves</source>
        <translation>Sand Saves</translation>
    </message>
    <message>
        <source>Sand save %</source>
        <translation>Sand Save %</translation>
    </message>
    <message>
        <source>3-putts</source>
        <translation>Drei-Putts</translation>
    </message>
    <message>
        <source>Eagles</source>
        <translation>Eagles</translation>
    </message>
    <message>
        <source>Birdies</source>
        <translation>Birdies</translation>
    </message>
    <message>
        <source>Pars</source>
        <translation>Pars</translation>
    </message>
    <message>
        <source>Bogeys</source>
        <translation>Bogeys</translation>
    </message>
    <message>
        <source>Doubles</source>
        <translation>Doppelbogeys</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>18-hole rounds</source>
        <translation>18-Loch-Runden</translation>
    </message>
    <message>
        <source>9-hole rounds</source>
        <translation>Neun-Loch-Runden</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Löcher</translation>
    </message>
    <message>
        <source>Putts per hole</source>
        <translation>Putts je Loch</translation>
    </message>
    <message>
        <source>Putts per 18</source>
        <translation>Putts je 18</translation>
    </message>
    <message>
        <source>Strokes per 18</source>
        <translation>Schläge je 18</translation>
    </message>
    <message>
        <source>To par per 18</source>
        <translation>Zu Par je 18</translation>
    </message>
    <message>
        <source>3-putts per 18</source>
        <translation>Drei-Putts je 18</translation>
    </message>
    <message>
        <source>Birdies or better per 18</source>
        <translation>Birdies oder besser je 18</translation>
    </message>
    <message>
        <source>Doubles or worse per 18</source>
        <translation>Doppelbogeys oder schlechter je 18</translation>
    </message>
    <message>
        <source>Best 18</source>
        <translation>Beste 18</translation>
    </message>
    <message>
        <source>better</source>
        <translation>besser</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>schlechter</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>By s&amp;eason</source>
        <translation>Nach S&amp;aison</translation>
    </message>
    <message>
        <source>By c&amp;ourse</source>
        <translation>Nach P&amp;latz</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>To par per 18 by season</source>
        <translation>Zu Par je 18 nach Saison</translation>
    </message>
    <message>
        <source>To par per 18 by course</source>
        <translation>Zu Par je 18 nach Platz</translation>
    </message>
    <message>
        <source>▲ better than the season before, ▼ worse, ► the same</source>
        <translation>▲ besser als die Saison davor, ▼ schlechter, ► gleich</translation>
    </message>
    <message>
        <source>Undated</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Seasons and courses table</source>
        <translation>Tabelle Saisons und Plätze</translation>
    </message>
    <message>
        <source>Best 18 date</source>
        <translation>Datum der besten 18</translation>
    </message>
    <message>
        <source>All rounds (blue), best third (green)</source>
        <translation>Alle Runden (blau), bestes Drittel (grün)</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Alle Runden</translation>
    </message>
    <message>
        <source>Best third</source>
        <translation>Bestes Drittel</translation>
    </message>
    <message>
        <source>Strokes above par per 18 holes, by part</source>
        <translation>Schläge über Par je 18 Löcher, nach Bereich</translation>
    </message>
    <message>
        <source>Par 3 tee shots</source>
        <translation>Abschläge auf Par 3</translation>
    </message>
    <message>
        <source>After fairways hit</source>
        <translation>Nach Fairway getroffen</translation>
    </message>
    <message>
        <source>After fairways missed</source>
        <translation>Nach Fairway verfehlt</translation>
    </message>
    <message>
        <source>From bunkers</source>
        <translation>Aus Bunkern</translation>
    </message>
    <message>
        <source>Putting</source>
        <translation>Putten</translation>
    </message>
    <message>
        <source>Other holes</source>
        <translation>Andere Löcher</translation>
    </message>
    <message>
        <source>Strokes chart</source>
        <translation>Schlagdiagramm</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Play at least 3 rounds to compare with your best third.</source>
        <translation>Spielen Sie mindestens 3 Runden, um mit Ihrem besten Drittel zu vergleichen.</translation>
    </message>
    <message>
        <source>Your rounds play like your best third in every part.</source>
        <translation>Ihre Runden laufen in jedem Bereich wie Ihr bestes Drittel.</translation>
    </message>
    <message>
        <source>Where the strokes go table</source>
        <translation>Tabelle Wo die Schläge bleiben</translation>
    </message>
    <message>
        <source>Worst third</source>
        <translation>Schlechtestes Drittel</translation>
    </message>
    <message>
        <source>To gain</source>
        <translation>Zu gewinnen</translation>
    </message>
    <message>
        <source>Back Up All Data</source>
        <translation>Alle Daten sichern</translation>
    </message>
    <message>
        <source>Restore All Data</source>
        <translation>Alle Daten wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Snapshots of all data, taken before changes (the newest %1 are kept):</source>
        <translation>&amp;Schnappschüsse aller Daten, vor Änderungen angelegt (die neuesten %1 bleiben):</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>&amp;From a file...</source>
        <translation>Aus einer &amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Restore All Data From a File</source>
        <translation>Alle Daten aus einer Datei wiederherstellen</translation>
    </message>
    <message>
        <source>First Name, Last Name and Sex of player required</source>
        <translation>Vorname, Nachname und Geschlecht des Spielers erforderlich</translation>
    </message>
    <message>
        <source>Player Deleted</source>
        <translation>Spieler gelöscht</translation>
    </message>
    <message>
        <source>Create new player under Player &gt; New</source>
        <translation>Neuen Spieler unter Spieler &gt; Neu anlegen</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Edit Player</source>
        <translation>Spieler bearbeiten</translation>
    </message>
    <message>
        <source>Create New Player</source>
        <translation>Neuen Spieler anlegen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save Player</source>
        <translation>Spieler speichern</translation>
    </message>
    <message>
        <source>OK to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Spieler entfernen</translation>
    </message>
    <message>
        <source>Select Player to Delete</source>
        <translation>Zu löschenden Spieler wählen</translation>
    </message>
    <message>
        <source>Permanent Record Deletion</source>
        <translation>Endgültiges Löschen</translation>
    </message>
    <message>
        <source>Deleting Course</source>
        <translation>Platz wird gelöscht</translation>
    </message>
    <message>
        <source>Adjusting Course Contact Information Database</source>
        <translation>Kontaktdaten der Plätze werden angepasst</translation>
    </message>
    <message>
        <source>Adjusting Course Tee Settings Information Database</source>
        <translation>Abschlagsdaten der Plätze werden angepasst</translation>
    </message>
    <message>
        <source>Removing rounds for players on selected course</source>
        <translation>Runden der Spieler auf dem gewählten Platz werden entfernt</translation>
    </message>
    <message>
        <source>Removal complete</source>
        <translation>Entfernen abgeschlossen</translation>
    </message>
    <message>
        <source>Delete Course</source>
        <translation>Platz löschen</translation>
    </message>
    <message>
        <source>Select Course to Delete</source>
        <translation>Zu löschenden Platz wählen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>New Course Form</source>
        <translation>Neuer Platz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Course Details</source>
        <translation>Platzdaten</translation>
    </message>
    <message>
        <source>Add New Course</source>
        <translation>Neuen Platz anlegen</translation>
    </message>
    <message>
        <source>View/Edit Course</source>
        <translation>Platz ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>Save Course</source>
        <translation>Platz speichern</translation>
    </message>
    <message>
        <source>Select Tees</source>
        <translation>Abschlag wählen</translation>
    </message>
    <message>
        <source>Course Rating between 60 and 80 required</source>
        <translation>Course Rating zwischen 60 und 80 erforderlich</translation>
    </message>
    <message>
        <source>Yardage Value out of range</source>
        <translation>Längenwert außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Par Value out of range (3-6)</source>
        <translation>Par-Wert außerhalb des zulässigen Bereichs (3-6)</translation>
    </message>
    <message>
        <source>Course information was not archived</source>
        <translation>Platzdaten wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Course changes were not saved</source>
        <translation>Änderungen am Platz wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Course information archived</source>
        <translation>Platzdaten gespeichert</translation>
    </message>
    <message>
        <source>Enter another set of tees for this course ?</source>
        <translation>Weiteren Abschlag für diesen Platz eingeben?</translation>
    </message>
    <message>
        <source>More Tee Settings ? </source>
        <translation>Weitere Abschläge?</translation>
    </message>
    <message>
        <source>Course changes archived</source>
        <translation>Änderungen am Platz gespeichert</translation>
    </message>
    <message>
        <source>Select Player from List</source>
        <translation>Spieler aus der Liste wählen</translation>
    </message>
    <message>
        <source>Max. score exceeded</source>
        <translation>Höchster Score überschritten</translation>
    </message>
    <message>
        <source>Score cannot be less than putts</source>
        <translation>Score kann nicht kleiner als die Putts sein</translation>
    </message>
    <message>
        <source>Chip in or hole it out from the fairway ?</source>
        <translation>Chip-in oder vom Fairway eingelocht?</translation>
    </message>
    <message>
        <source>Chip In ?</source>
        <translation>Chip-in?</translation>
    </message>
    <message>
        <source>Really that many putts?</source>
        <translation>Wirklich so viele Putts?</translation>
    </message>
    <message>
        <source>Bad Putting ?</source>
        <translation>Schlecht geputtet?</translation>
    </message>
    <message>
        <source>Did you reach this par 4 in 1 ?</source>
        <translation>Dieses Par 4 mit einem Schlag erreicht?</translation>
    </message>
    <message>
        <source>Big Drive ?</source>
        <translation>Langer Drive?</translation>
    </message>
    <message>
        <source>Did you reach this par 5 in 2 ?</source>
        <translation>Dieses Par 5 mit zwei Schlägen erreicht?</translation>
    </message>
    <message>
        <source>Big Hitter? </source>
        <translation>Longhitter?</translation>
    </message>
    <message>
        <source>Check entry</source>
        <translation>Eingabe prüfen</translation>
    </message>
    <message>
        <source>Review entries ... rounds are NOT removable, check totals</source>
        <translation>Eingaben prüfen ... Runden können NICHT entfernt werden, Summen kontrollieren</translation>
    </message>
    <message>
        <source>Entries OK ?</source>
        <translation>Eingaben in Ordnung?</translation>
    </message>
    <message>
        <source>Check Entries</source>
        <translation>Eingaben prüfen</translation>
    </message>
    <message>
        <source>Check Date</source>
        <translation>Datum prüfen</translation>
    </message>
    <message>
        <source>Round Stored</source>
        <translation>Runde gespeichert</translation>
    </message>
    <message>
        <source>Error writing round file ... round NOT stored</source>
        <translation>Fehler beim Schreiben der Rundendatei ... Runde NICHT gespeichert</translation>
    </message>
    <message>
        <source>No course on file yet: add one with Course &gt; New</source>
        <translation>Noch kein Platz erfasst: mit Platz &gt; Neu einen anlegen</translation>
    </message>
    <message>
        <source>Discard the holes entered so far?</source>
        <translation>Die bisher eingegebenen Löcher verwerfen?</translation>
    </message>
    <message>
        <source>100 rounds on file .. deleting first</source>
        <translation>100 Runden erfasst .. die erste wird gelöscht</translation>
    </message>
    <message>
        <source>Round Entry</source>
        <translation>Runde eintragen</translation>
    </message>
    <message>
        <source>Pla&amp;yer</source>
        <translation>Spi&amp;eler</translation>
    </message>
    <message>
        <source>C&amp;ourse</source>
        <translation>P&amp;latz</translation>
    </message>
    <message>
        <source>&amp;Tees</source>
        <translation>&amp;Abschlag</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>Co&amp;mments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>Number of Holes </source>
        <translation>Anzahl Löcher </translation>
    </message>
    <message>
        <source>Front 9</source>
        <translation>Vordere Neun</translation>
    </message>
    <message>
        <source>Back 9</source>
        <translation>Hintere Neun</translation>
    </message>
    <message>
        <source>Current Hole</source>
        <translation>Aktuelles Loch</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Yardage:</source>
        <translation>Yards:</translation>
    </message>
    <message>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <source>Fairway Hit </source>
        <translation>Fairway getroffen </translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>PUTTS minus one</source>
        <translation>PUTTS minus eins</translation>
    </message>
    <message>
        <source>PUTTS plus one</source>
        <translation>PUTTS plus eins</translation>
    </message>
    <message>
        <source>SCORE minus one</source>
        <translation>SCORE minus eins</translation>
    </message>
    <message>
        <source>SCORE plus one</source>
        <translation>SCORE plus eins</translation>
    </message>
    <message>
        <source>OOPS - Back Up</source>
        <translation>HOPPLA - Zurück</translation>
    </message>
    <message>
        <source>Round Summary</source>
        <translation>Rundenübersicht</translation>
    </message>
    <message>
        <source>Stroke Adjustment Calculations</source>
        <translation>Schlagkorrektur-Berechnungen</translation>
    </message>
    <message>
        <source>NEW API</source>
        <translation>NEUER API</translation>
    </message>
    <message>
        <source>Last API</source>
        <translation>Letzter API</translation>
    </message>
    <message>
        <source>Change from Last:</source>
        <translation>Änderung zum letzten:</translation>
    </message>
    <message>
        <source>Player Ratings</source>
        <translation>Spielerwertung</translation>
    </message>
    <message>
        <source>Ratings Summary</source>
        <translation>Wertungsübersicht</translation>
    </message>
    <message>
        <source>Rank vs. Opponents  (players entered into holtwinder)</source>
        <translation>Rang gegen Gegner  (in Holtwinder erfasste Spieler)</translation>
    </message>
    <message>
        <source>Reference %1 picture</source>
        <translation>Bild zu Vergleich %1</translation>
    </message>
    <message>
        <source>World Stats File Preparation</source>
        <translation>Worldstats-Datei vorbereiten</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>World Stat ID #</source>
        <translation>Stats-ID #</translation>
    </message>
    <message>
        <source>Remember ID</source>
        <translation>ID merken</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>ID File Check</source>
        <translation>ID-Datei prüfen</translation>
    </message>
    <message>
        <source>Computing ZRK API</source>
        <translation>ZRK-API berechnen</translation>
    </message>
    <message>
        <source>Compiling Stats</source>
        <translation>Statistik erstellen</translation>
    </message>
    <message>
        <source>Preparing File</source>
        <translation>Datei vorbereiten</translation>
    </message>
    <message>
        <source>Information to Upload</source>
        <translation>Zu übertragende Angaben</translation>
    </message>
    <message>
        <source>File Prepared</source>
        <translation>Datei vorbereitet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>SAVE COURSE</source>
        <translation>PLATZ SPEICHERN</translation>
    </message>
    <message>
        <source>COURSE INFORMATION</source>
        <translation>PLATZINFORMATION</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>: the three hardest holes</source>
        <translation>: die drei schwersten Löcher</translation>
    </message>
    <message>
        <source> better than the season before, </source>
        <translation> besser als die Saison davor, </translation>
    </message>
    <message>
        <source> worse, </source>
        <translation> schlechter, </translation>
    </message>
    <message>
        <source> the same</source>
        <translation> gleich</translation>
    </message>
    <message>
        <source>Course bars</source>
        <translation>Balken nach Platz</translation>
    </message>
    <message>
        <source>Season line</source>
        <translation>Linie nach Saison</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>TOTAL RATING</source>
        <translation>WERTUNG GESAMT</translation>
    </message>
    <message>
        <source>PLAYER AVERAGES</source>
        <translation>SPIELERSCHNITTE</translation>
    </message>
    <message>
        <source>PREPARE FILES</source>
        <translation>DATEIEN ERSTELLEN</translation>
    </message>
    <message>
        <source>9 Holes</source>
        <translation>9 Löcher</translation>
    </message>
    <message>
        <source>18 Holes</source>
        <translation>18 Löcher</translation>
    </message>
    <message>
        <source>P&amp;UTTS</source>
        <translation>P&amp;UTTS</translation>
    </message>
    <message>
        <source>SCO&amp;RE</source>
        <translation>SCO&amp;RE</translation>
    </message>
    <message>
        <source>NEXT HOLE</source>
        <translation>NÄCHSTES LOCH</translation>
    </message>
    <message>
        <source>OK  ENTER ROUND</source>
        <translation>OK  RUNDE EINTRAGEN</translation>
    </message>
    <message>
        <source>Fairway</source>
        <translation>Fairway</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Schläge</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>GES.</translation>
    </message>
    <message>
        <source>PAR</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Driving Accuracy</source>
        <translation>Fairway-Treffer</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>Grüns</translation>
    </message>
    <message>
        <source>Sand %</source>
        <translation>Sand %</translation>
    </message>
    <message>
        <source>SCORING</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Course Number</source>
        <translation>Platznummer</translation>
    </message>
    <message>
        <source>Course Name</source>
        <translation>Platzname</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Club Pro</source>
        <translation>Clubpro</translation>
    </message>
    <message>
        <source>Greens Fees</source>
        <translation>Greenfee</translation>
    </message>
    <message>
        <source>Carts Available</source>
        <translation>Carts verfügbar</translation>
    </message>
    <message>
        <source>Cart Fee</source>
        <translation>Cart-Gebühr</translation>
    </message>
    <message>
        <source>Carts Mandatory</source>
        <translation>Cart-Pflicht</translation>
    </message>
    <message>
        <source>Tee Times Required ? </source>
        <translation>Startzeiten nötig? </translation>
    </message>
    <message>
        <source>Tees</source>
        <translation>Abschlag</translation>
    </message>
    <message>
        <source>Rating 1</source>
        <translation>Rating 1</translation>
    </message>
    <message>
        <source>Rating 2</source>
        <translation>Rating 2</translation>
    </message>
    <message>
        <source>HOLE</source>
        <translation>LOCH</translation>
    </message>
    <message>
        <source>YARDS</source>
        <translation>YARDS</translation>
    </message>
    <message>
        <source>Player Number</source>
        <translation>Spielernummer</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Home Course</source>
        <translation>Heimatplatz</translation>
    </message>
    <message>
        <source>Strengths / Weaknesses</source>
        <translation>Stärken / Schwächen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Country (3)</source>
        <translation>Land (3)</translation>
    </message>
    <message>
        <source>State/Prov (2)</source>
        <translation>Region (2)</translation>
    </message>
    <message>
        <source># of rounds</source>
        <translation>Anz. Runden</translation>
    </message>
    <message>
        <source>ZRK API</source>
        <translation>ZRK-API</translation>
    </message>
    <message>
        <source>Greens %</source>
        <translation>Grüns %</translation>
    </message>
    <message>
        <source>Scoring Avg.</source>
        <translation>Score-Schnitt</translation>
    </message>
    <message>
        <source>The API calculated by Holtwinder is for bracketing of users within the ZRK World Amateur Rankings. The API is in no way affiliated with any other golf organization.</source>
        <translation>Der von Holtwinder berechnete API dient nur der Einstufung in den ZRK World Amateur Rankings und hat mit keinem anderen Golfverband zu tun.</translation>
    </message>
    <message>
        <source>Although we have previously offered a Handicap Calculation routine within Holtwinder, we have been forced to remove it for legal reasons. As legal breakthroughs permit, we will add Handicap Routines. Press &lt;F1&gt; for the mathematical basis of the API.</source>
        <translation>Die frühere Handicap-Berechnung in Holtwinder mussten wir aus rechtlichen Gründen entfernen. Sobald es rechtlich möglich ist, kommt sie zurück. &lt;F1&gt; zeigt die mathematische Grundlage des API.</translation>
    </message>
    <message>
        <source>%1 (%2 strokes per 18)</source>
        <translation>%1 (%2 Schläge je 18)</translation>
    </message>
    <message>
        <source>%1, then %2 (%3)</source>
        <translation>%1, dann %2 (%3)</translation>
    </message>
    <message>
        <source>Practise first: %1.</source>
        <translation>Zuerst üben: %1.</translation>
    </message>
    <message>
        <source>the only round</source>
        <translation>die einzige Runde</translation>
    </message>
    <message>
        <source>all %1 rounds</source>
        <translation>alle %1 Runden</translation>
    </message>
    <message>
        <source>the last %1 round</source>
        <translation>die letzte Runde</translation>
    </message>
    <message>
        <source>the last %1 rounds</source>
        <translation>die letzten %1 Runden</translation>
    </message>
    <message>
        <source>%1 season, %2 round</source>
        <translation>Saison %1, %2 Runde</translation>
    </message>
    <message>
        <source>%1 season, %2 rounds</source>
        <translation>Saison %1, %2 Runden</translation>
    </message>
    <message>
        <source>%1 at %2 from the %3 tees, %4</source>
        <translation>%1 auf %2 von den Abschlägen %3, %4</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>METRES</source>
        <translation>METER</translation>
    </message>
    <message>
        <source>Metres:</source>
        <translation>Meter:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Entfernungen in</translation>
    </message>
    <message>
        <source>&amp;Yards</source>
        <translation>&amp;Yards</translation>
    </message>
    <message>
        <source>&amp;Metres</source>
        <translation>&amp;Meter</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Pla&amp;yer:</source>
        <translation>Spi&amp;eler:</translation>
    </message>
    <message>
        <source>Course and &amp;tees:</source>
        <translation>Platz und &amp;Abschläge:</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 cannot be written ... check the folder and give the name .svg, .png or .pdf</source>
        <translation>%1 kann nicht geschrieben werden ... Ordner prüfen und den Namen mit .svg, .png oder .pdf angeben</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The window could not be printed ... check the printer</source>
        <translation>Das Fenster konnte nicht gedruckt werden ... Drucker prüfen</translation>
    </message>
    <message>
        <source>%1, %2 tees (%3 round)</source>
        <translation>%1, Abschläge %2 (%3 Runde)</translation>
    </message>
    <message>
        <source>%1, %2 tees (%3 rounds)</source>
        <translation>%1, Abschläge %2 (%3 Runden)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Letzte %1</translation>
    </message>
    <message>
        <source>%1 round</source>
        <translation>%1 Runde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>%1; %2 left out, its tee set no longer on file</source>
        <translation>%1; %2 nicht gezählt, ihr Abschlag ist nicht mehr erfasst</translation>
    </message>
    <message>
        <source>%1; %2 left out, their tee sets no longer on file</source>
        <translation>%1; %2 nicht gezählt, ihre Abschläge sind nicht mehr erfasst</translation>
    </message>
    <message>
        <source>Hole by Hole: %1</source>
        <translation>Loch für Loch: %1</translation>
    </message>
    <message>
        <source>Bar colours: green under +0.50, blue +0.50 to +1.00, red over +1.00 strokes to par</source>
        <translation>Balkenfarben: grün unter +0.50, blau +0.50 bis +1.00, rot über +1.00 Schläge zu Par</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Loch %1</translation>
    </message>
    <message>
        <source>%1 (hardest)</source>
        <translation>%1 (schwerstes)</translation>
    </message>
    <message>
        <source>%1, hardest</source>
        <translation>%1, schwerstes</translation>
    </message>
    <message>
        <source>Hardest:</source>
        <translation>Schwerste:</translation>
    </message>
    <message>
        <source>Hardest: %1</source>
        <translation>Schwerste: %1</translation>
    </message>
    <message>
        <source>Hole %1, par %2: not played</source>
        <translation>Loch %1, Par %2: nicht gespielt</translation>
    </message>
    <message>
        <source>Hole %1, par %2: average %3, level par</source>
        <translation>Loch %1, Par %2: Schnitt %3, genau Par</translation>
    </message>
    <message>
        <source>Hole %1, par %2: average %3, %4 under par</source>
        <translation>Loch %1, Par %2: Schnitt %3, %4 unter Par</translation>
    </message>
    <message>
        <source>Hole %1, par %2: average %3, %4 over par</source>
        <translation>Loch %1, Par %2: Schnitt %3, %4 über Par</translation>
    </message>
    <message>
        <source>%1 cannot be written ... check the folder</source>
        <translation>%1 kann nicht geschrieben werden ... Ordner prüfen</translation>
    </message>
    <message>
        <source>better than %1</source>
        <translation>besser als %1</translation>
    </message>
    <message>
        <source>worse than %1</source>
        <translation>schlechter als %1</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>gleich wie %1</translation>
    </message>
    <message>
        <source>%1: %2 to par per 18</source>
        <translation>%1: %2 zu Par je 18</translation>
    </message>
    <message>
        <source>%1: %2 to par per 18, %3</source>
        <translation>%1: %2 zu Par je 18, %3</translation>
    </message>
    <message>
        <source>Seasons and Courses: %1</source>
        <translation>Saisons und Plätze: %1</translation>
    </message>
    <message>
        <source>%1 by course, %2</source>
        <translation>%1 nach Platz, %2</translation>
    </message>
    <message>
        <source>%1 by season, %2</source>
        <translation>%1 nach Saison, %2</translation>
    </message>
    <message>
        <source>GIR % here counts every green reached in par minus 2 strokes or fewer; the report counts only greens reached in exactly par minus 2.</source>
        <translation>GIR % zählt hier jedes Grün, das mit Par minus 2 Schlägen oder weniger erreicht wurde; der Leistungsbericht zählt nur Grüns, die mit genau Par minus 2 erreicht wurden.</translation>
    </message>
    <message>
        <source>%1: not played</source>
        <translation>%1: nicht gespielt</translation>
    </message>
    <message>
        <source>%1: all rounds %2, best third %3 strokes per 18</source>
        <translation>%1: alle Runden %2, bestes Drittel %3 Schläge je 18</translation>
    </message>
    <message>
        <source>%1: all rounds %2 strokes per 18</source>
        <translation>%1: alle Runden %2 Schläge je 18</translation>
    </message>
    <message>
        <source>Where the Strokes Go: %1</source>
        <translation>Wo die Schläge bleiben: %1</translation>
    </message>
    <message>
        <source>%1 hole</source>
        <translation>%1 Loch</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 Löcher</translation>
    </message>
    <message>
        <source>%1, %2 per hole</source>
        <translation>%1, %2 je Loch</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>beyond the best third</source>
        <translation>über dem besten Drittel</translation>
    </message>
    <message>
        <source>%1 strokes per 18</source>
        <translation>%1 Schläge je 18</translation>
    </message>
    <message>
        <source>%1, no rounds in %2</source>
        <translation>%1, keine Runden in %2</translation>
    </message>
    <message>
        <source>%1, no rounds</source>
        <translation>%1, keine Runden</translation>
    </message>
    <message>
        <source>%1, the only round</source>
        <translation>%1, die einzige Runde</translation>
    </message>
    <message>
        <source>%1, the last round</source>
        <translation>%1, die letzte Runde</translation>
    </message>
    <message>
        <source>%1, all %2</source>
        <translation>%1, alle %2</translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1, die letzten %2</translation>
    </message>
    <message>
        <source>%1, %2 season, %3</source>
        <translation>%1, Saison %2, %3</translation>
    </message>
    <message>
        <source>No data directory at %1</source>
        <translation>Kein Datenordner unter %1</translation>
    </message>
    <message>
        <source>Holtwinder is already open on %1</source>
        <translation>Holtwinder ist bereits mit dem Ordner %1 geöffnet</translation>
    </message>
    <message>
        <source>No rounds for %1 found</source>
        <translation>Keine Runden für %1 gefunden</translation>
    </message>
    <message>
        <source>Players file not found .... create players first</source>
        <translation>Spielerdatei nicht gefunden .... zuerst Spieler anlegen</translation>
    </message>
    <message>
        <source>%1 cannot be written in the data directory %2 ... check installation</source>
        <translation>%1 kann im Datenordner %2 nicht geschrieben werden ... Installation prüfen</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>%1 is starting</source>
        <translation>%1 startet</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>the snapshot of %1 (%2)</source>
        <translation>der Schnappschuss vom %1 (%2)</translation>
    </message>
    <message>
        <source>the backup %1</source>
        <translation>die Sicherung %1</translation>
    </message>
    <message>
        <source>All data is backed up to %1: %2</source>
        <translation>Alle Daten sind in %1 gesichert: %2</translation>
    </message>
    <message>
        <source>All data is backed up to %1</source>
        <translation>Alle Daten sind in %1 gesichert</translation>
    </message>
    <message>
        <source>Put all data back as %1 holds it (%2)? All data as it is now is kept as a snapshot first, so this can be undone.</source>
        <translation>Alle Daten so wiederherstellen, wie %1 sie enthält (%2)? Die Daten, wie sie jetzt sind, werden zuerst als Schnappschuss aufbewahrt; das lässt sich also rückgängig machen.</translation>
    </message>
    <message>
        <source>Put all data back as %1 holds it (%2)? Files it does not hold go: %3. All data as it is now is kept as a snapshot first, so this can be undone.</source>
        <translation>Alle Daten so wiederherstellen, wie %1 sie enthält (%2)? Dateien, die darin fehlen, werden entfernt: %3. Die Daten, wie sie jetzt sind, werden zuerst als Schnappschuss aufbewahrt; das lässt sich also rückgängig machen.</translation>
    </message>
    <message>
        <source>Close the open windows first, then restore.</source>
        <translation>Bitte zuerst die offenen Fenster schließen, dann wiederherstellen.</translation>
    </message>
    <message>
        <source>%1 Close Holtwinder and start it again.</source>
        <translation>%1 Bitte Holtwinder schließen und neu starten.</translation>
    </message>
    <message>
        <source>All data is back as %1 holds it: %2. The data as it was is in the snapshot &quot;%3&quot;.</source>
        <translation>Alle Daten sind wiederhergestellt, wie %1 sie enthält: %2. Die Daten, wie sie vorher waren, liegen im Schnappschuss „%3“.</translation>
    </message>
    <message>
        <source>Holtwinder backups (*.zip)</source>
        <translation>Holtwinder-Sicherungen (*.zip)</translation>
    </message>
    <message>
        <source>it is damaged (cut short or corrupt)</source>
        <translation>die Datei ist beschädigt (unvollständig oder fehlerhaft)</translation>
    </message>
    <message>
        <source>it holds an entry with an absolute path (%1)</source>
        <translation>die Datei enthält einen Eintrag mit absolutem Pfad (%1)</translation>
    </message>
    <message>
        <source>it holds an entry that leads out of its folder (%1)</source>
        <translation>die Datei enthält einen Eintrag, der aus ihrem Ordner hinausführt (%1)</translation>
    </message>
    <message>
        <source>it holds %1, which is no season file</source>
        <translation>die Datei enthält %1, das keine Datei der Saison ist</translation>
    </message>
    <message>
        <source>its manifest lists %1 twice</source>
        <translation>ihr Manifest führt %1 zweimal auf</translation>
    </message>
    <message>
        <source>its manifest lists %1, which it does not hold</source>
        <translation>ihr Manifest führt %1 auf, das sie nicht enthält</translation>
    </message>
    <message>
        <source>%1 does not match its manifest</source>
        <translation>%1 stimmt nicht mit ihrem Manifest überein</translation>
    </message>
    <message>
        <source>it holds %1, which its manifest does not list</source>
        <translation>die Datei enthält %1, das ihr Manifest nicht aufführt</translation>
    </message>
    <message>
        <source>it is not a zip file</source>
        <translation>die Datei ist keine ZIP-Datei</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it holds %1 twice</source>
        <translation>die Datei enthält %1 zweimal</translation>
    </message>
    <message>
        <source>it holds too many entries</source>
        <translation>die Datei enthält zu viele Einträge</translation>
    </message>
    <message>
        <source>it holds %1 as a link or special file</source>
        <translation>die Datei enthält %1 als Verknüpfung oder Sonderdatei</translation>
    </message>
    <message>
        <source>it holds %1 encrypted</source>
        <translation>die Datei enthält %1 verschlüsselt</translation>
    </message>
    <message>
        <source>it would unpack to far more than any season holds</source>
        <translation>die Datei würde entpackt weit mehr ergeben, als eine Saison je enthält</translation>
    </message>
    <message>
        <source>it has no manifest</source>
        <translation>die Datei hat kein Manifest</translation>
    </message>
    <message>
        <source>it is damaged: %1 cannot be unpacked</source>
        <translation>die Datei ist beschädigt: %1 kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>its manifest cannot be read</source>
        <translation>ihr Manifest kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than any season&apos;s backup</source>
        <translation>die Datei ist größer als jede Sicherung einer Saison</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 could not be moved into place</source>
        <translation>%1 konnte nicht an seine Stelle verschoben werden</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was not unpacked whole</source>
        <translation>%1 wurde nicht vollständig entpackt</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 could not be unpacked</source>
        <translation>%1 konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>the unpacked files could not be written to the disk</source>
        <translation>die entpackten Dateien konnten nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be restored: %2. Nothing was changed.</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The restore stopped part-way (%1). It is finished the next time Holtwinder starts on this folder.</source>
        <translation>Das Wiederherstellen wurde unterbrochen (%1). Es wird beim nächsten Start von Holtwinder mit diesem Ordner abgeschlossen.</translation>
    </message>
    <message>
        <source>the data files could not be read</source>
        <translation>die Datendateien konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the backup could not be put together</source>
        <translation>die Sicherung konnte nicht zusammengestellt werden</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>before removing player %1</source>
        <translation>vor dem Entfernen des Spielers %1</translation>
    </message>
    <message>
        <source>before deleting course %1</source>
        <translation>vor dem Löschen des Platzes %1</translation>
    </message>
    <message>
        <source>before importing %1</source>
        <translation>vor dem Import von %1</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>vor dem Wiederherstellen</translation>
    </message>
    <message>
        <source>before the first change of the day</source>
        <translation>vor der ersten Änderung des Tages</translation>
    </message>
    <message>
        <source>season backup</source>
        <translation>Sicherung der Saison</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>A snapshot of all data could not be written to %1 (%2), so nothing was changed</source>
        <translation>Ein Schnappschuss aller Daten konnte nicht in %1 geschrieben werden (%2), daher wurde nichts geändert</translation>
    </message>
    <message>
        <source>All data could not be backed up to %1: %2</source>
        <translation>Die Daten konnten nicht in %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>Player %1 was not added: %2 could not be written</source>
        <translation>Spieler %1 wurde nicht angelegt: %2 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Player %1 was not added: %2 could not be read</source>
        <translation>Spieler %1 wurde nicht angelegt: %2 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Player %1 %2 added to files</source>
        <translation>Spieler %1 %2 wurde angelegt</translation>
    </message>
    <message>
        <source>Changes to player %1 were not saved: %2 could not be read</source>
        <translation>Die Änderungen an Spieler %1 wurden nicht gespeichert: %2 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Changes to player %1 were not saved: %2 could not be written</source>
        <translation>Die Änderungen an Spieler %1 wurden nicht gespeichert: %2 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>Really remove %1?</source>
        <translation>%1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>%1 was not removed: %2</source>
        <translation>%1 wurde nicht entfernt: %2</translation>
    </message>
    <message>
        <source>%1 was not removed: %2 could not be rewritten</source>
        <translation>%1 wurde nicht entfernt: %2 konnte nicht neu geschrieben werden</translation>
    </message>
    <message>
        <source>%1 deleted, but these files could not be deleted: %2</source>
        <translation>%1 gelöscht, aber diese Dateien konnten nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Error reading players.txt file ... check installation</source>
        <translation>Fehler beim Lesen der Datei players.txt ... Installation prüfen</translation>
    </message>
    <message>
        <source>%1 will be permanently deleted, player rounds at %1 will also be deleted, click OK to continue</source>
        <translation>%1 wird endgültig gelöscht, die Runden der Spieler auf %1 werden ebenfalls gelöscht. Zum Fortfahren auf OK klicken</translation>
    </message>
    <message>
        <source>%1 was not deleted: %2</source>
        <translation>%1 wurde nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Deleting %1 stopped: %2. The files rewritten before it hold the change; delete %1 again to finish.</source>
        <translation>Das Löschen von %1 wurde abgebrochen: %2. Die bis dahin neu geschriebenen Dateien enthalten die Änderung; %1 erneut löschen, um es abzuschließen.</translation>
    </message>
    <message>
        <source>Front nine metres</source>
        <translation>Vordere Neun Meter</translation>
    </message>
    <message>
        <source>Front nine yards</source>
        <translation>Vordere Neun Yards</translation>
    </message>
    <message>
        <source>Front nine par</source>
        <translation>Vordere Neun Par</translation>
    </message>
    <message>
        <source>Back nine metres</source>
        <translation>Hintere Neun Meter</translation>
    </message>
    <message>
        <source>Back nine yards</source>
        <translation>Hintere Neun Yards</translation>
    </message>
    <message>
        <source>Back nine par</source>
        <translation>Hintere Neun Par</translation>
    </message>
    <message>
        <source>Metres %1</source>
        <translation>Meter %1</translation>
    </message>
    <message>
        <source>Yards %1</source>
        <translation>Yards %1</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Course Secondary Rating between 100 and 140 required</source>
        <translation>Rating 2 zwischen 100 und 140 erforderlich</translation>
    </message>
    <message>
        <source>%1 tees not found for this course</source>
        <translation>Abschläge %1 für diesen Platz nicht gefunden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; check %2 and %3</source>
        <translation>%1; %2 und %3 prüfen</translation>
    </message>
    <message>
        <source>%1, and %2 already holds the changed contact details</source>
        <translation>%1, und %2 enthält bereits die geänderten Kontaktdaten</translation>
    </message>
    <message>
        <source>No match for Course/Tee Combination .... RE-select name &amp; tees or cancel &amp; goto NEW Course to set </source>
        <translation>Keine Übereinstimmung für Platz und Abschlag .... Platz und Abschlag neu wählen oder abbrechen und unter Platz &gt; Neu anlegen</translation>
    </message>
    <message>
        <source>This date is not month/day/year: the round will count in no season. Store it anyway?</source>
        <translation>Dieses Datum hat nicht die Form Monat/Tag/Jahr: Die Runde zählt in keiner Saison. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>This day is not on the calendar: the month has no such day. Store it anyway?</source>
        <translation>Diesen Tag gibt es nicht im Kalender: der Monat hat keinen solchen Tag. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Fairway %1</source>
        <translation>Fairway %1</translation>
    </message>
    <message>
        <source>Sand %1</source>
        <translation>Sand %1</translation>
    </message>
    <message>
        <source>Putts %1</source>
        <translation>Putts %1</translation>
    </message>
    <message>
        <source>Strokes %1</source>
        <translation>Schläge %1</translation>
    </message>
    <message>
        <source>OUT putts</source>
        <translation>OUT Putts</translation>
    </message>
    <message>
        <source>OUT strokes</source>
        <translation>OUT Schläge</translation>
    </message>
    <message>
        <source>IN putts</source>
        <translation>IN Putts</translation>
    </message>
    <message>
        <source>IN strokes</source>
        <translation>IN Schläge</translation>
    </message>
    <message>
        <source>ALL putts</source>
        <translation>Putts gesamt</translation>
    </message>
    <message>
        <source>ALL strokes</source>
        <translation>Schläge gesamt</translation>
    </message>
    <message>
        <source>PAR total</source>
        <translation>Par gesamt</translation>
    </message>
    <message>
        <source>SCORE to par</source>
        <translation>Score zu Par</translation>
    </message>
    <message>
        <source>%1: first %2, last %3, lowest %4, highest %5</source>
        <translation>%1: erste %2, letzte %3, niedrigste %4, höchste %5</translation>
    </message>
    <message>
        <source>Scoring details for %1, %2 rounds found</source>
        <translation>Score-Details für %1, %2 Runden gefunden</translation>
    </message>
    <message>
        <source>Rounds from %1 to %2</source>
        <translation>Runden vom %1 bis %2</translation>
    </message>
    <message>
        <source>Line graphs</source>
        <translation>Liniendiagramme</translation>
    </message>
    <message>
        <source>Reading Current Player</source>
        <translation>Aktueller Spieler wird gelesen</translation>
    </message>
    <message>
        <source>Reading All Players</source>
        <translation>Alle Spieler werden gelesen</translation>
    </message>
    <message>
        <source>Reading Player Rounds</source>
        <translation>Runden des Spielers werden gelesen</translation>
    </message>
    <message>
        <source>Reading Round %1</source>
        <translation>Runde %1 wird gelesen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Wird berechnet</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Par %1 Scoring Average:%2</source>
        <translation>Par %1 Score-Schnitt:%2</translation>
    </message>
    <message>
        <source>No rounds to graph for %1</source>
        <translation>Keine Runden für ein Diagramm von %1</translation>
    </message>
    <message>
        <source>Bogies</source>
        <translation>Bogeys</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Zero Putts</source>
        <translation>Null Putts</translation>
    </message>
    <message>
        <source>One Putts</source>
        <translation>Ein Putt</translation>
    </message>
    <message>
        <source>Two Putts</source>
        <translation>Zwei Putts</translation>
    </message>
    <message>
        <source>Three Putts</source>
        <translation>Drei-Putts</translation>
    </message>
    <message>
        <source>Four Putts</source>
        <translation>Vier-Putts</translation>
    </message>
    <message>
        <source>EAGLES </source>
        <translation>EAGLES </translation>
    </message>
    <message>
        <source>BIRDIES </source>
        <translation>BIRDIES </translation>
    </message>
    <message>
        <source>PARS </source>
        <translation>PARS </translation>
    </message>
    <message>
        <source>BOGIES </source>
        <translation>BOGEYS </translation>
    </message>
    <message>
        <source>DOUBLES </source>
        <translation>DOPPELBOGEYS </translation>
    </message>
    <message>
        <source>OTHERS </source>
        <translation>ANDERE </translation>
    </message>
    <message>
        <source>0 PUTTS </source>
        <translation>0 PUTTS </translation>
    </message>
    <message>
        <source>1 PUTTS </source>
        <translation>1 PUTT </translation>
    </message>
    <message>
        <source>2 PUTTS </source>
        <translation>2 PUTTS </translation>
    </message>
    <message>
        <source>3 PUTTS </source>
        <translation>3 PUTTS </translation>
    </message>
    <message>
        <source>4 PUTTS </source>
        <translation>4 PUTTS </translation>
    </message>
    <message>
        <source>HIT </source>
        <translation>GETROFFEN </translation>
    </message>
    <message>
        <source>Missed </source>
        <translation>Verfehlt </translation>
    </message>
    <message>
        <source>Saves </source>
        <translation>Saves </translation>
    </message>
    <message>
        <source>Miss </source>
        <translation>Kein Save </translation>
    </message>
    <message>
        <source>Overall Scoring</source>
        <translation>Score gesamt</translation>
    </message>
    <message>
        <source>Overall Scoring Graph for %1</source>
        <translation>Diagramm Score gesamt für %1</translation>
    </message>
    <message>
        <source>Scoring by Par</source>
        <translation>Score nach Par</translation>
    </message>
    <message>
        <source>Graphs by Par for %1</source>
        <translation>Diagramme nach Par für %1</translation>
    </message>
    <message>
        <source>Fairway %</source>
        <translation>Fairway %</translation>
    </message>
    <message>
        <source>Fairways Graph for %1</source>
        <translation>Diagramm Fairways für %1</translation>
    </message>
    <message>
        <source>Greens in Regulation Graph for %1</source>
        <translation>Diagramm Grüns in Regulation für %1</translation>
    </message>
    <message>
        <source>Sand Saves %</source>
        <translation>Sand Saves %</translation>
    </message>
    <message>
        <source>Sand Save % Graph for %1</source>
        <translation>Diagramm Sand Save % für %1</translation>
    </message>
    <message>
        <source>Putting Graph for %1</source>
        <translation>Diagramm Putten für %1</translation>
    </message>
    <message>
        <source>No rounds found for %1</source>
        <translation>Keine Runden für %1 gefunden</translation>
    </message>
    <message>
        <source>Pie graph</source>
        <translation>Kreisdiagramm</translation>
    </message>
    <message>
        <source>better than the average</source>
        <translation>besser als der Schnitt</translation>
    </message>
    <message>
        <source>worse than the average</source>
        <translation>schlechter als der Schnitt</translation>
    </message>
    <message>
        <source>the same as the average</source>
        <translation>gleich wie der Schnitt</translation>
    </message>
    <message>
        <source>FIRST</source>
        <translation>ERSTE</translation>
    </message>
    <message>
        <source>LAST</source>
        <translation>LETZTE</translation>
    </message>
    <message>
        <source>BEST</source>
        <translation>BESTE</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>SCHWÄCHSTE</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>SCHNITT</translation>
    </message>
    <message>
        <source>LAST 5</source>
        <translation>LETZTE 5</translation>
    </message>
    <message>
        <source>LAST 10</source>
        <translation>LETZTE 10</translation>
    </message>
    <message>
        <source>LAST 20</source>
        <translation>LETZTE 20</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fairways</source>
        <translation>Fairways</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Performance Report for %1</source>
        <translation>Leistungsbericht für %1</translation>
    </message>
    <message>
        <source>Score scale from %1 to %2</source>
        <translation>Score-Skala von %1 bis %2</translation>
    </message>
    <message>
        <source>Scores in round order:%1</source>
        <translation>Scores in Rundenfolge:%1</translation>
    </message>
    <message>
        <source>In the LAST 5, LAST 10 and LAST 20 columns blue is better than the average, red worse and cyan the same</source>
        <translation>In den Spalten LETZTE 5, LETZTE 10 und LETZTE 20 steht Blau für besser als der Schnitt, Rot für schlechter und Cyan für gleich</translation>
    </message>
    <message>
        <source>Performance report</source>
        <translation>Leistungsbericht</translation>
    </message>
    <message>
        <source>Reading Player File</source>
        <translation>Spielerdatei wird gelesen</translation>
    </message>
    <message>
        <source>Select Current Player from Startup Window</source>
        <translation>Aktuellen Spieler im Startfenster wählen</translation>
    </message>
    <message>
        <source>Analyzing Round %1</source>
        <translation>Runde %1 wird analysiert</translation>
    </message>
    <message>
        <source>%1of%2</source>
        <translation>%1von%2</translation>
    </message>
    <message>
        <source>All Fairways %: %1</source>
        <translation>Alle Fairways %: %1</translation>
    </message>
    <message>
        <source>Overall GIR %: %1</source>
        <translation>GIR % gesamt: %1</translation>
    </message>
    <message>
        <source>Sand Save %: %1</source>
        <translation>Sand Save %: %1</translation>
    </message>
    <message>
        <source>Par 4 Fairway %: %1</source>
        <translation>Par 4 Fairway %: %1</translation>
    </message>
    <message>
        <source>Par 5 Fairway %: %1</source>
        <translation>Par 5 Fairway %: %1</translation>
    </message>
    <message>
        <source>Average to Par Hitting Fairways: %1</source>
        <translation>Schnitt zu Par, Fairway getroffen: %1</translation>
    </message>
    <message>
        <source>Average to Par Missing Fairways: %1</source>
        <translation>Schnitt zu Par, Fairway verfehlt: %1</translation>
    </message>
    <message>
        <source>Par 3 GIR %: %1</source>
        <translation>Par 3 GIR %: %1</translation>
    </message>
    <message>
        <source>Par 4 GIR %: %1</source>
        <translation>Par 4 GIR %: %1</translation>
    </message>
    <message>
        <source>Par 5 GIR %: %1</source>
        <translation>Par 5 GIR %: %1</translation>
    </message>
    <message>
        <source>Average to Par Hitting Greens: %1</source>
        <translation>Schnitt zu Par, Grün getroffen: %1</translation>
    </message>
    <message>
        <source>Average to Par Missing Greens: %1</source>
        <translation>Schnitt zu Par, Grün verfehlt: %1</translation>
    </message>
    <message>
        <source>Sand Scoring Avg from par: %1</source>
        <translation>Score-Schnitt aus dem Bunker zu Par: %1</translation>
    </message>
    <message>
        <source>Sand Putting Avg: %1</source>
        <translation>Putt-Schnitt nach Bunker: %1</translation>
    </message>
    <message>
        <source>Overall Putting Avg: %1</source>
        <translation>Putt-Schnitt gesamt: %1</translation>
    </message>
    <message>
        <source>Par 3 Putting: %1</source>
        <translation>Putts auf Par 3: %1</translation>
    </message>
    <message>
        <source>Par 4 Putting: %1</source>
        <translation>Putts auf Par 4: %1</translation>
    </message>
    <message>
        <source>Par 5 Putting: %1</source>
        <translation>Putts auf Par 5: %1</translation>
    </message>
    <message>
        <source>Par 3 Scoring Avg: %1</source>
        <translation>Score-Schnitt Par 3: %1</translation>
    </message>
    <message>
        <source>Par 4 Scoring Avg: %1</source>
        <translation>Score-Schnitt Par 4: %1</translation>
    </message>
    <message>
        <source>Par 5 Scoring Avg: %1</source>
        <translation>Score-Schnitt Par 5: %1</translation>
    </message>
    <message>
        <source>Fairway %: %1</source>
        <translation>Fairway %: %1</translation>
    </message>
    <message>
        <source>Up &amp; Down %: %1</source>
        <translation>Up &amp; Down %: %1</translation>
    </message>
    <message>
        <source>Detail Fairways</source>
        <translation>Detail Fairways</translation>
    </message>
    <message>
        <source>Detail Iron Play</source>
        <translation>Detail Eisenspiel</translation>
    </message>
    <message>
        <source>Detail Sand Play</source>
        <translation>Detail Bunkerspiel</translation>
    </message>
    <message>
        <source>Detail Putting</source>
        <translation>Detail Putten</translation>
    </message>
    <message>
        <source>Detail Scoring</source>
        <translation>Detail Score</translation>
    </message>
    <message>
        <source>Detail Overview</source>
        <translation>Detail Übersicht</translation>
    </message>
    <message>
        <source>FAIRWAY</source>
        <translation>FAIRWAY</translation>
    </message>
    <message>
        <source>SAND</source>
        <translation>SAND</translation>
    </message>
    <message>
        <source>PUTTS</source>
        <translation>PUTTS</translation>
    </message>
    <message>
        <source>HOLE %1</source>
        <translation>LOCH %1</translation>
    </message>
    <message>
        <source>PAR %1</source>
        <translation>PAR %1</translation>
    </message>
    <message>
        <source>FAIRWAY %1</source>
        <translation>FAIRWAY %1</translation>
    </message>
    <message>
        <source>SAND %1</source>
        <translation>SAND %1</translation>
    </message>
    <message>
        <source>PUTTS %1</source>
        <translation>PUTTS %1</translation>
    </message>
    <message>
        <source>SCORE %1</source>
        <translation>SCORE %1</translation>
    </message>
    <message>
        <source>OUT par</source>
        <translation>OUT Par</translation>
    </message>
    <message>
        <source>IN par</source>
        <translation>IN Par</translation>
    </message>
    <message>
        <source>Total par</source>
        <translation>Par gesamt</translation>
    </message>
    <message>
        <source>Total putts</source>
        <translation>Putts gesamt</translation>
    </message>
    <message>
        <source>OUT score</source>
        <translation>OUT Score</translation>
    </message>
    <message>
        <source>IN score</source>
        <translation>IN Score</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Score gesamt</translation>
    </message>
    <message>
        <source>Select Round</source>
        <translation>Runde wählen</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>No pars for %1 from the %2 tees ... this round cannot be analyzed</source>
        <translation>Keine Pars für %1 von den Abschlägen %2 ... diese Runde kann nicht analysiert werden</translation>
    </message>
    <message>
        <source>%1 round number %2 at %3 from the %4 tees on %5</source>
        <translation>%1 Runde Nummer %2 auf %3 von den Abschlägen %4 am %5</translation>
    </message>
    <message>
        <source>%1 rounds for %2 found</source>
        <translation>%1 Runden für %2 gefunden</translation>
    </message>
    <message>
        <source>Insufficient rounds to graph for %1 select another player from top menu</source>
        <translation>Zu wenige Runden für ein Diagramm von %1, wählen Sie oben im Menü einen anderen Spieler</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1: the last API on file is unchanged</source>
        <translation>%1: der letzte gespeicherte API bleibt unverändert</translation>
    </message>
    <message>
        <source>The API could not be stored in %1: the last API on file is unchanged</source>
        <translation>Der API konnte nicht in %1 gespeichert werden: der letzte gespeicherte API bleibt unverändert</translation>
    </message>
    <message>
        <source>Rank in %1</source>
        <translation>Rang in %1</translation>
    </message>
    <message>
        <source>Reference %2 %1</source>
        <translation>Vergleich %2 %1</translation>
    </message>
    <message>
        <source>Enter a World Stat ID: it names the file to send</source>
        <translation>Geben Sie eine Stats-ID ein: sie benennt die zu sendende Datei</translation>
    </message>
    <message>
        <source>A World Stat ID has at most 15 characters</source>
        <translation>Eine Stats-ID hat höchstens 15 Zeichen</translation>
    </message>
    <message>
        <source>A World Stat ID names a file: it cannot hold / or \, and cannot be . or ..</source>
        <translation>Eine Stats-ID benennt eine Datei: sie darf weder / noch \ enthalten und nicht . oder .. sein</translation>
    </message>
    <message>
        <source>Enter State &amp; Country of %1 then click prepare files</source>
        <translation>Geben Sie Land und Region von %1 ein und klicken Sie dann auf DATEIEN ERSTELLEN</translation>
    </message>
    <message>
        <source>Enter COUNTRY &amp; STATE OF %1</source>
        <translation>LAND UND REGION VON %1 EINGEBEN</translation>
    </message>
    <message>
        <source>Send file named %1 to ZRK (%2) for inclusion in world stats .. updated weekly</source>
        <translation>Senden Sie die Datei %1 an ZRK (%2) zur Aufnahme in die Worldstats .. wöchentlich aktualisiert</translation>
    </message>
    <message>
        <source>The file %1 could not be written</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error reading players.txt file .... check installation</source>
        <translation>Fehler beim Lesen der Datei players.txt .... Installation prüfen</translation>
    </message>
    <message>
        <source>A restore of the season in %1 was cut short and could not be finished: check that the folder can be written to</source>
        <translation>Das Wiederherstellen der Saison in %1 wurde unterbrochen und konnte nicht abgeschlossen werden: prüfen Sie, ob der Ordner beschreibbar ist</translation>
    </message>
    <message>
        <source>Holtwinder backup %1.zip</source>
        <translation>Holtwinder-Sicherung %1.zip</translation>
    </message>
</context>
</TS>
