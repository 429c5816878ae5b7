# Katalog der Bildschirme: Deutsch.
# Dieselben Ids, dieselbe Reihenfolge und dieselben Variablen wie die brasilianisch-portugiesische Referenz.

## Allgemein

arquivos-n = { $n ->
        [one] { $n } Datei
       *[other] { $n } Dateien
    }
quanto-em-parte = teilweise
quanto-cerca = etwa { $pct } %
pasta-reparados = Repariert
nenhum = keine
voltar = Zurück
abrir = Öffnen
relatorio = Bericht
so-leitura = schreibgeschützt
em-breve = bald
passo = Schritt { $n } von 4
passo-nome = Schritt { $n } von 4 · { $nome }

## Befunde und Zustand der Teile

veredito-saudavel = In Ordnung
veredito-reparavel = Reparierbar
veredito-parcial = Teilweise wiederherstellbar
veredito-irrecuperavel = Nicht reparierbar
estado-integro = intakt
estado-com-erros = fehlerhaft
estado-parcial = unvollständig
estado-perdido = verloren
estado-nao-conferido = nicht geprüft
estado-refeito = neu erstellt

## Protokollschritte

etapa-inicio = Start
etapa-diagnostico = Diagnose
etapa-reparo = Reparatur
etapa-validacao = Prüfung
etapa-fim = Ende
etapa-extracao = Entpacken

## Titelleiste

tb-originais = Originale geschützt · schreibgeschützt
tb-tema = Helles/dunkles Design
tb-idioma = Sprache
tb-minimizar = Minimieren
tb-maximizar = Maximieren
tb-fechar = Schließen

## Schrittleiste

tela-arquivos = Dateien
tela-diagnostico = Diagnose
tela-reparo = Reparatur
tela-relatorio = Bericht
trilho-titulo = Ihre Reparatur
trilho-examinando = Untersuche { $atual } von { $total }
trilho-tem-conserto = { $n } von { $total } reparierbar
trilho-andamento = Läuft · { $feitos } von { $total }
trilho-concluido = Fertig
originais-dica = Die Originaldateien werden nur zum Lesen geöffnet
originais = Originale
originais-nunca = schreibgeschützt, nie verändert
modo = Modus
modo-guiado = Geführt
modo-tecnico = Technisch
tipos-com-conserto = { $n } Dateitypen lassen sich bereits reparieren.

## Bildschirm Dateien

arq-titulo = Reparieren wir Ihre Dateien, ohne das Original zu gefährden.
arq-lead = Bringen Sie das Dokument, die Tabelle, das PDF, das Foto oder das Video, das sich nicht öffnen lässt. Wir arbeiten immer an einer Kopie: Die Originaldatei wird nie verändert.
arq-identificando = Dateien werden erkannt…
arq-arraste = Dateien oder einen Ordner hierher ziehen
arq-tipos = Word, Excel, PowerPoint, PDF, zip, Fotos, Musik, Videos und { $n } weitere Typen
arq-escolher-arquivos = Dateien auswählen
arq-escolher-pasta = Ordner auswählen
arq-proxima-versao = { $tipo } · die Reparatur dieses Typs kommt in einer späteren Version
arq-tirar = { $nome } aus der Liste entfernen
promessa-original = Das Original bleibt unversehrt
promessa-original-d = Wir lesen es nur einmal und prüfen am Ende, dass sich nichts geändert hat.
promessa-ver = Sie sehen, was kaputt ist
promessa-ver-d = Vor der Reparatur erklären wir das Problem jeder Datei.
promessa-local = Alles auf Ihrem Computer
promessa-local-d = Keine Datei wird ins Internet geschickt.
arq-adicione = Fügen Sie mindestens eine Datei hinzu, um zu beginnen.
arq-vamos-abrir = { $n ->
        [one] { $n } Datei · wir öffnen sie nur zum Lesen.
       *[other] { $n } Dateien · wir öffnen sie nur zum Lesen.
    }
arq-sem-conserto = { $n ->
        [one] { $n } in dieser Version noch nicht reparierbar.
       *[other] { $n } in dieser Version noch nicht reparierbar.
    }
arq-examinar = Dateien untersuchen
arq-nada-encontrado = Keine Datei zum Untersuchen gefunden: Der Ordner ist leer oder konnte nicht gelesen werden.
arq-erro-exame = Die Dateien konnten nicht untersucht werden: { $erro }

## Bildschirm Diagnose

diag-examinando = Ihre Dateien werden untersucht…
diag-consertar-todos = { $n ->
        [one] Die Datei lässt sich reparieren
       *[other] Alle { $n } Dateien lassen sich reparieren
    }
diag-consertar-alguns = { $n } von { $total } Dateien lassen sich reparieren
diag-saudaveis = { $n ->
        [one] Die Datei ist intakt
       *[other] Die Dateien sind intakt
    }
diag-nada = Wir haben keine rettbaren Inhalte gefunden
diag-lead = Wir haben jede Datei von innen untersucht, wie es das ursprüngliche Programm tun würde. Wählen Sie eine aus, um zu sehen, was kaputt ist.
chip-sem-conserto = Noch nicht reparierbar
chip-fila = Wartend
chip-examinando = Wird untersucht
chip-nao-leu = Nicht lesbar
diag-nada-gravado = Bisher haben wir die Dateien nur gelesen. Es wurde nichts geschrieben.
diag-sem-lugar = { $n ->
        [one] Die Kopie einer Datei könnte nicht gespeichert werden: Der Ordner neben dem Original ist nicht beschreibbar.
       *[other] Die Kopien von { $n } Dateien könnten nicht gespeichert werden: Der Ordner neben den Originalen ist nicht beschreibbar.
    }
diag-reparar = { $n ->
        [one] { $n } Datei reparieren
       *[other] { $n } Dateien reparieren
    }
painel-escolha = Wählen Sie eine Datei.
painel-proxima-versao = { $tipo }. Die Reparatur dieses Dateityps kommt in einer späteren Version.
painel-examinando = { $nome } wird untersucht…
painel-fila = Wartet auf die Untersuchung.
painel-erro = Diese Datei konnten wir nicht lesen: { $erro }
met-partes = Gefundene Teile
met-partes-h = in der Datei
met-integras = Intakt
met-integras-h = geprüft
met-refazer = Neu zu erstellen
met-problema = Mit Problemen
met-pecas = Stücke
met-partes-u = Teile
met-dados = Daten
met-ate-corte = Bis zur Bruchstelle
met-restou = was übrig blieb
met-recuperaveis = wiederherstellbar
dica-saudavel = Diese Datei muss nicht repariert werden. Wenn sie sich nicht öffnen lässt, liegt das Problem vielleicht am Programm, mit dem Sie sie öffnen (eine alte Version, ein fehlendes Add-in).
partes-titulo = Innere Teile (technisches Detail)
col-parte = Teil
col-situacao = Zustand
col-tamanho = Größe
col-obs = Anmerkung

## Bildschirm Reparatur

tarefa-inicio = Das Original schreibgeschützt öffnen und seinen Fingerabdruck (SHA-256) festhalten
tarefa-diagnostico = Jeden Teil der Datei finden und prüfen
tarefa-reparo = Die reparierte Kopie zusammensetzen
tarefa-validacao = Mit einem unabhängigen Leseprogramm erneut öffnen
tarefa-fim = Prüfen, dass sich das Original nicht verändert hat
licao-inicio = Das Original wird geschützt
licao-diagnostico = Die Datei wird von innen untersucht
licao-reparo = Die reparierte Kopie wird zusammengesetzt
licao-validacao = Es wird geprüft, ob sich das Ergebnis öffnen lässt
licao-fim = Das Original wird geprüft
licao-trabalhando = In Arbeit
licao-preparando = Wird vorbereitet
rep-concluido = Reparatur abgeschlossen
rep-reparando = { $nome } wird repariert
rep-lead = Wir arbeiten an einer Kopie, der Reihe nach: zuerst das Sicherste, dann das, was neu aufgebaut werden muss.
rep-acontecendo = Was gerade passiert
rep-falhou = Reparatur nicht möglich
rep-abrindo = Die Datei wird geöffnet.
mini-integra = Intakter Teil
mini-aproveitada = Abgeschnittener oder fehlerhafter Teil, übernommen
mini-refeita = Von Tessel Repair neu erstelltes Stück
fila-reparando = Wird repariert…
fila-concluido = Fertig · { $quanto }
rep-tempo = Das dauert meist weniger als eine Minute pro Datei.
rep-ver-relatorio = Bericht ansehen
fila-rotulo = Reparatur-Warteschlange
diario-rotulo = Technisches Protokoll

## Bildschirm Bericht

rel-nada-salvo = Diese Dateien konnten nicht gerettet werden.
rel-pronto = { $n ->
        [one] Fertig. Ihre Datei wurde repariert.
       *[other] Fertig. Ihre Dateien wurden repariert.
    }
rel-onde = { $n ->
        [one] Sie liegt im Ordner { $pasta } neben dem Original.
       *[other] Sie liegen im Ordner { $pasta } neben den Originalen.
    }
rel-originais-iguais = Die Originale sind unverändert.
rel-completos = Vollständig repariert
rel-em-parte = Teilweise wiederhergestellt
rel-sem-conserto = Nicht zu retten
rel-originais = Originale
rel-intactos = Unverändert
rel-atencao = Achtung
rel-sha = SHA-256 geprüft
rel-sha-n = SHA-256 geprüft bei { $n } von { $total }
rel-titulo = Reparaturbericht
rel-sem-conteudo = kein Inhalt
rel-pasta = Ordner
rel-pasta-varias = { $pasta }, neben jedem Original
rel-verificacao = Prüfung
rel-verificacao-v = von einem unabhängigen Leseprogramm erneut geöffnet
rel-originais-ok = nicht verändert (SHA-256)
rel-originais-ver = siehe den Bericht jeder Datei
rel-versao = Version
rel-versao-v = Tessel Repair { $versao } · Testversion
rel-outros = Andere Dateien reparieren
rel-abrir-pasta = Ordner { $pasta } öffnen
rel-falharam = Reparatur fehlgeschlagen
rel-com-falhas = Nicht jede Reparatur ist gelungen.
rel-nao-conferidos = Prüfung fehlgeschlagen
rel-conferencia-falhou = öffnet sich im unabhängigen Leser nicht
rel-conferencia-partes = der unabhängige Leser hat { $ok } von { $total } Teilen gelesen
rel-sem-pasta = keiner: nichts wurde geschrieben
rel-sem-verificacao = keine Kopie zu prüfen
rel-deixados = Unverändert gelassen
rel-saudavel = intakt, bleibt wie er ist
rel-tipo-desconhecido = Unbekannter Typ
erro-abrir = { $nome } konnte nicht geöffnet werden: { $erro }

## Version

lic-versao = Version { $versao }
