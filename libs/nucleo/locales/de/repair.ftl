# Tessel Repair — deutsche Meldungen (de).
# Referenzsprache ist pt-BR: Jede ID aus pt-BR muss hier vorhanden sein, mit denselben Variablen.

## Allgemein

arquivo = Datei
sufixo-reparado = repariert
pasta-reparados = Repariert
nada-aproveitavel = kein verwertbarer Inhalt
nada-aproveitavel-motivo = kein verwertbarer Inhalt. { $motivo }
motivo-desconhecido = unbekannter Grund
reparo-gravado = Reparierte Datei gespeichert unter { $caminho }
validacao-ok = Mit einem unabhängigen Leseprogramm geprüft: Die reparierte Datei lässt sich fehlerfrei öffnen.
validacao-ok-partes = Mit einem unabhängigen Leseprogramm geprüft: Die Datei lässt sich öffnen, und { $n ->
    [one] ihr { $n } Teil wird
   *[other] alle { $n } Teile werden
} fehlerfrei gelesen.
validacao-parcial = Die reparierte Datei lässt sich öffnen; fehlerfrei gelesen: { $ok } von { $total } Teilen.
validacao-falhou = Das unabhängige Leseprogramm konnte das Ergebnis nicht öffnen: { $motivo }
val-achado-nao-abre = Die reparierte Kopie lässt sich mit dem unabhängigen Leseprogramm nicht öffnen: { $motivo }
val-achado-erro = Das unabhängige Leseprogramm öffnet die reparierte Kopie, meldet aber einen Fehler: { $motivo }
val-achado-partes = Das unabhängige Leseprogramm liest nur { $ok } von { $total } Teilen der reparierten Kopie fehlerfrei.
val-achado-nada-lido = Das unabhängige Leseprogramm öffnet die reparierte Kopie, liest aber keinen ihrer Teile.
val-achado-medida = Das unabhängige Leseprogramm liest in der reparierten Kopie nur einen Teil dessen vollständig, was die Datei an Inhalt angibt.
val-concl-nao-confirmado = Teilweise wiederherstellbar: Das unabhängige Leseprogramm bestätigt nicht, dass die reparierte Kopie vollständig ist.

## Reparaturmodule

motor-zip = ZIP / modernes Office
motor-pdf = PDF
motor-ole2 = älteres Office
motor-wav = WAV-Audio
motor-mp3 = MP3-Audio
motor-mp4 = MP4/MOV-Video
motor-jpeg = JPEG-Foto
motor-png = PNG-Bild
motor-gif = GIF-Bild
motor-bmp = BMP-Bild
motor-texto = Text und Daten

## Zip: Zusammenfassung aus der Zip-Diagnose

zip-bytes-antes = Vor dem Beginn des ZIP enthält die Datei { $n ->
    [one] { $n } fremdes Byte
   *[other] { $n } fremde Bytes
}.
zip-sem-indice = Das Verzeichnis am Ende der Datei fehlt (Datei abgeschnitten oder Ende verloren).
zip-indice-incompleto = Das Verzeichnis am Ende der Datei ist unvollständig: Es führt { $lidas } von { $declaradas ->
    [one] { $declaradas } Eintrag
   *[other] { $declaradas } Einträgen
} auf.
zip-final-zerado = Das Ende der Datei ist mit Nullen überschrieben ({ $n } Bytes).
zip-resumo-saudavel = Die Datei ist in Ordnung.
zip-resumo-reparavel = Sie lässt sich vollständig reparieren.
zip-resumo-parcial = Ein Teil des Inhalts lässt sich retten.
zip-resumo-irrecuperavel = Es gibt keinen verwertbaren Inhalt.

## Zustand der Teile und Befund

estado-integro = intakt
estado-com-erros = fehlerhaft
estado-parcial = unvollständig
estado-perdido = verloren
estado-nao-conferido = nicht geprüft
estado-refeito = neu erstellt
veredito-saudavel = In Ordnung
veredito-reparavel = Reparierbar
veredito-parcial = Teilweise wiederherstellbar
veredito-irrecuperavel = Nicht reparierbar
sinal-verde = grün
sinal-amarelo = gelb
sinal-vermelho = rot

## Fehler beim Öffnen des Originals

erro-nao-encontrado = Datei nicht gefunden: { $caminho }
erro-nao-e-arquivo = keine Datei: { $caminho }
erro-leitura = Lesefehler: { $erro }
erro-original-mudou = das Original hat sich während der Arbeit verändert (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = ein anderes Programm hat das Original während der Arbeit gekürzt: { $caminho }
erro-caminho-longo = Pfad zu lang für das System: { $caminho }
erro-leitura-arquivo = Lesefehler in { $caminho }: { $erro }

## Bericht (.txt)

rel-titulo = TESSEL REPAIR - REPARATURBERICHT
rel-original = Original
rel-tamanho = Größe
rel-resultado = Ergebnis
rel-situacao = Zustand
rel-sinal = Ampel: { $cor }
rel-situacao-nao-abre = { $situacao }; die Kopie lässt sich mit dem unabhängigen Leseprogramm nicht öffnen
rel-situacao-erro = { $situacao }; das unabhängige Leseprogramm meldet einen Fehler in der Kopie
rel-situacao-partes = { $situacao }; das unabhängige Leseprogramm las nur { $ok } von { $total } Teilen der Kopie fehlerfrei
rel-situacao-nada-lido = { $situacao }; das unabhängige Leseprogramm las keinen Teil der Kopie
rel-partes = Teile
rel-contagem = intakt: { $integros }, fehlerhaft: { $com_erros }, unvollständig: { $parciais }, verloren: { $perdidos }, nicht geprüft: { $nao_conferidos }, neu erstellt: { $refeitos }
rel-recuperado = Wiederhergestellt
rel-recuperado-tudo = 100 % des Inhalts
rel-recuperado-cerca = etwa { $pct } % des Inhalts
rel-recuperado-desconhecido = alles, was noch in der Datei stand (die ursprüngliche Größe des abgeschnittenen Teils ist unbekannt)
rel-errado = WAS NICHT STIMMTE
rel-partes-titulo = TEILE DER DATEI
rel-passos = SCHRITT FÜR SCHRITT
resumo-nome = Reparaturübersicht
resumo-titulo = TESSEL REPAIR - REPARATURÜBERSICHT
resumo-arquivos = Angegebene Dateien: { $n }
resumo-completo = repariert
resumo-parcial = teilweise gerettet
resumo-nao-conferido = Kopie nicht bestätigt
resumo-falhou = Reparatur fehlgeschlagen
resumo-sem-conserto = nicht zu retten
resumo-saudavel = intakt, unverändert gelassen
resumo-sem-motor = Typ noch nicht reparierbar
resumo-desconhecido = unbekannter Typ
resumo-copia = Kopie: { $saida }

## Zip-Modul (modernes Word, Excel und PowerPoint, ODF, EPUB, zip)

zip-analisando = { $tamanho } Daten werden analysiert.
zip-assinatura-ok = Der Anfang der Datei trägt die ZIP-Signatur (PK).
zip-sem-assinatura = Die Datei beginnt nicht mit der ZIP-Signatur. Der Anfang ist vielleicht beschädigt; ich suche die enthaltenen Dateien im Rest.
zip-final-zerado-diario = Das Ende der Datei ist mit Nullen überschrieben ({ $tamanho }, { $pct } % der Datei). Meist heißt das, dass das Speichern oder Kopieren vor dem Ende abgebrochen ist.
zip-indice-ok = Das Verzeichnis am Ende des ZIP ist vollständig und führt { $n ->
    [one] { $n } Datei
   *[other] { $n } Dateien
} auf.
zip-indice-danificado = Das Verzeichnis am Ende des ZIP ist vorhanden, aber beschädigt: Es führt { $declaradas ->
    [one] { $declaradas } Datei
   *[other] { $declaradas } Dateien
} auf, und ich konnte nur { $lidas } lesen.
zip-indice-ausente = Das Verzeichnis am Ende des ZIP wurde nicht gefunden. Deshalb melden Windows und andere Programme, die Datei sei beschädigt. Ich finde jede enthaltene Datei über ihren eigenen Dateikopf.
zip-prefixo = Vor dem eigentlichen ZIP stehen { $tamanho } andere Daten.
zip-anexo-pacote = Nach dem Ende des Dokuments stehen ab Byte { $posicao } { $tamanho } einer anderen Datei (ein { $tipo }-Paket). Sie gehören nicht zum Dokument und bleiben aus der Kopie heraus.
zip-preenchimento = Nach dem Ende des ZIP stehen { $tamanho } Nullen, die nur den letzten Block des Datenträgers auffüllen; das ist kein Schaden.
zip-estranhos = Ein beschädigter Abschnitt enthält Daten einer anderen Datei (ein { $tipo }-Paket; gefundene innere Dateien davon: { $n }). Sie gehören nicht zum Dokument und bleiben aus der Kopie heraus.
zip-sem-nome = Datei { $n } des Inhaltsverzeichnisses (Name unlesbar)
zip-obs-sem-nome = das Inhaltsverzeichnis zählt diese Datei, aber weder das Verzeichnis noch die Suche hat sie gefunden
zip-varredura = { $n ->
    [one] Die Suche hat { $n } Dateikopf einer enthaltenen Datei gefunden.
   *[other] Die Suche hat { $n } Dateiköpfe enthaltener Dateien gefunden.
}
zip-obs-alem-do-fim = das Verzeichnis zeigt hinter das Ende der Datei (verlorener Abschnitt)
zip-pelo-indice = { $n ->
    [one] Über das Verzeichnis habe ich { $n } weitere Datei gefunden, deren Dateikopf beschädigt war.
   *[other] Über das Verzeichnis habe ich { $n } weitere Dateien gefunden, deren Dateiköpfe beschädigt waren.
}
zip-xml-fechado = { $nome }: abgeschnittenes XML; { $tamanho } lassen sich retten, indem die offenen Tags geschlossen werden.
zip-obs-xml-fechado = XML geschlossen, damit es sich öffnen lässt
zip-obs-xml-inutil = der gerettete Abschnitt enthält kein verwertbares XML
zip-e-office = Dem Inhalt nach ist es ein modernes Office-Dokument (Word, Excel oder PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: verweist auf { $n } verlorenen Teil. Ich entferne diesen Verweis, sonst meldet Office unlesbaren Inhalt.
   *[other] { $nome }: verweist auf { $n } verlorene Teile. Ich entferne diese Verweise, sonst meldet Office unlesbaren Inhalt.
}
zip-obs-referencias = { $n ->
    [one] { $n } Verweis auf einen verlorenen Teil entfernt
   *[other] { $n } Verweise auf verlorene Teile entfernt
}
zip-peca-workbook = die Übersicht der Arbeitsmappe mit der Liste der Tabellenblätter
zip-peca-content-types = die Typenliste des Dokuments
zip-peca-rels = die Verknüpfung zum Hauptinhalt
zip-peca-mimetype = der Typ des Dokuments, der am Anfang der Datei steht
zip-peca-manifesto = die Liste der Teile des Dokuments
zip-refazer-peca = { $nome } fehlt oder ist beschädigt ({ $descricao }). Ohne diesen Teil lehnt Office die Datei ab; ich erstelle ihn neu.
zip-obs-refeito = aus den gefundenen Teilen neu erstellt ({ $descricao })
zip-concl-saudavel = Das ZIP ist in Ordnung: { $total ->
    [one] { $total } enthaltene Datei, geprüft.
   *[other] { $total } enthaltene Dateien, alle geprüft.
}
zip-concl-reparavel = Vollständig reparierbar (intakte Dateien: { $integros } von { $total }); nur die Struktur muss neu erstellt werden.
zip-concl-parcial = Teilweise Wiederherstellung – intakt: { $integros }, mit Fehlern: { $com_erros }, teilweise: { $parciais }, verloren: { $perdidos } (etwa { $pct } % der Daten).
zip-concl-irrecuperavel = In dieser Datei habe ich keinen verwertbaren Inhalt gefunden.
zip-obs-trecho-sumiu = die Daten lagen in einem Abschnitt, den es nicht mehr gibt
zip-principal-perdido = { $nome } ist verloren: Dieser Teil enthält den Inhalt des Dokuments, daher fehlt der Kopie dieser Inhalt.
zip-obs-senha = kennwortgeschützt: unverändert und ungeprüft übernommen
zip-obs-compressao = Komprimierung { $metodo } wird noch nicht unterstützt: unverändert übernommen
zip-obs-sem-crc = keine CRC zum Prüfen
zip-obs-crc-diferente = bis zum Ende gelesen, aber der Inhalt stimmt nicht mit dem Original überein (andere CRC)
zip-obs-acaba-no-comeco = die Daten enden gleich am Anfang
zip-obs-cortado = die Datei wurde mitten in diesem Eintrag abgeschnitten; der Anfang ist gerettet
zip-obs-ilegivel = die Daten werden mittendrin unlesbar ({ $erro }); gerettet ist, was davor kam
zip-gravando = Die reparierte Datei wird geschrieben nach { $caminho }
zip-item-perdido = { $nome }: verloren, bleibt weg ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } gerettet – { $obs }.
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = das Paket speichert den Namen dieser Datei zweimal, und eine Angabe ist beschädigt; die andere lautet „{ $nome }“
zip-validacao-ok = Mit einem unabhängigen Leseprogramm geprüft: Das ZIP lässt sich öffnen, und { $total ->
    [one] seine { $total } enthaltene Datei wird fehlerfrei gelesen.
   *[other] alle { $total } enthaltenen Dateien werden fehlerfrei gelesen.
}
zip-validacao-parcial = Das ZIP lässt sich öffnen; fehlerfrei gelesen: { $ok } von { $total } enthaltenen Dateien; die übrigen ließen sich nicht vollständig lesen.
zip-validacao-falhou = Die geschriebene Datei ließ sich im unabhängigen Leseprogramm nicht öffnen: { $erro }
deflate-parou = der Deflate-Datenstrom kommt nicht mehr voran
deflate-invalido = ungültige Deflate-Daten: { $erro }
deflate-erro-distancia = eine Wiederholung verweist vor den Anfang der Daten
deflate-erro-bloco-guardado = die Länge eines unkomprimierten Blocks ist beschädigt
deflate-erro-tipo-bloco = ein komprimierter Block hat einen Typ, den es nicht gibt
deflate-erro-tabela = die Codetabelle eines Blocks ist beschädigt
deflate-erro-codigo = ein Code fehlt in der Tabelle seines Blocks
deflate-erro-dicionario = die Daten verlangen ein Wörterbuch, das nicht mitgeliefert ist
deflate-erro-generico = die komprimierten Daten sind beschädigt
tamanho-desconhecido = unbekannte Größe
zip-obs-dados-de-outro = die Daten dieser Datei liegen in denen einer anderen Datei des Pakets; nicht kopiert
zip-sobrepostos = { $n ->
    [one] { $n } innere Datei zeigt auf die Daten einer anderen; sie wurde nicht kopiert, damit die Kopie nicht endlos wächst.
   *[other] { $n } innere Dateien zeigen auf die Daten anderer; sie wurden nicht kopiert, damit die Kopie nicht endlos wächst.
}
zip-bomba = Das Paket entpackt sich weit über das hinaus, was eine Datei dieser Größe enthalten kann (eine Kompressionsbombe); ich habe angehalten, ohne die Kopie zu schreiben.

## PDF-Modul

pdf-examinando = Das PDF wird untersucht ({ $tamanho }).
pdf-cabecalho = PDF-Kopf der Version { $versao } gefunden.
pdf-bytes-antes = Vor dem Anfang des PDF stehen { $n } fremde Bytes.
pdf-sem-cabecalho = Der Kopf "%PDF" fehlt. Ich suche die Objekte trotzdem.
pdf-varredura = Durchsuchung: { $n } Objekte in der Datei gefunden, { $problemas } davon mit Problemen.
pdf-criptografado = Das PDF ist geschützt (verschlüsselt). Die Daten werden unverändert übernommen, ohne sie zu entpacken.
pdf-objeto-problema = Objekt { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = In dieser Datei habe ich kein verwertbares PDF-Objekt gefunden.
pdf-sem-paginas = Ich habe einzelne Objekte gefunden, aber keine Seite. Daraus lässt sich kein PDF zusammensetzen.
pdf-pagina = Seite { $n }
pdf-concl-nenhuma = Das PDF hat keine wiederherstellbare Seite.
pdf-concl-saudavel = { $total ->
    [one] Das PDF ist in Ordnung: { $total } Seite, Struktur geprüft.
   *[other] Das PDF ist in Ordnung: { $total } Seiten, Struktur geprüft.
}
pdf-concl-reparavel = { $total ->
    [one] Vollständig reparierbar: { $total } Seite ist vollständig, nur die Struktur muss neu aufgebaut werden.
   *[other] Vollständig reparierbar: alle { $total } Seiten sind vollständig, nur die Struktur muss neu aufgebaut werden.
}
pdf-concl-parcial = Teilweise Wiederherstellung: { $integras } von { $total } Seiten vollständig, { $parciais } mit fehlenden Teilen und { $perdidas } verloren.
pdf-sem-startxref = Das Ende des PDF fehlt (kein "startxref"): Die Datei wurde abgeschnitten oder nicht fertig gespeichert.
pdf-sem-eof = Die Endmarke "%%EOF" fehlt.
pdf-xref-ilegivel = Die Tabellenposition am Ende des PDF ist unlesbar.
pdf-xref-fora = Die Positionstabelle steht nicht dort, wo das PDF angibt (Byte { $pos }).
pdf-xref-errada = Die Positionstabelle ist falsch: { $erradas } von { $total } Objekten stehen nicht dort, wo sie angibt.
pdf-xref-ok = Positionstabelle geprüft: { $n } Objekte am richtigen Platz.
pdf-obs-fluxo-cortado = Datenstrom abgeschnitten: { $salvos } von { $total } gerettet
pdf-obs-dicionario = unlesbares Wörterbuch
pdf-obs-dicionario-resgatado = beschädigtes Wörterbuch: was noch lesbar ist, wurde behalten
pdf-obs-fluxo-sobreposto = Datenstrom, in dessen Mitte andere Daten geschrieben wurden: was noch lesbar ist, wurde behalten
pdf-obs-valor-ilegivel = unlesbarer Wert
pdf-obs-objeto-cortado = Objekt mittendrin abgeschnitten
pdf-pacote-nao-suportado = Objektpaket { NUMBER($num, useGrouping: 0) } mit nicht unterstützter Kompression.
pdf-obs-pacote-cortado = stand in einem komprimierten Paket, das abgeschnitten wurde
pdf-obs-pacote-danificado = stand in einem beschädigten komprimierten Paket: sein Wert kann falsche Stellen enthalten
pdf-obs-valor-cortado = Wert im Paket abgeschnitten
pdf-pacotes = { $pacotes } komprimierte Objektpakete geöffnet: { $n } Objekte.
pdf-catalogo-varredura = Der Trailer verweist nicht auf den Katalog; ich habe den Katalog durch die Durchsuchung gefunden.
pdf-catalogo-refeito = Der Katalog des PDF fehlte; er wurde neu erstellt.
pdf-arvore-refeita = Der Seitenbaum war defekt; er wurde mit den { $n } gefundenen Seiten neu aufgebaut.
pdf-obs-trocado-vazio = verlorenes Objekt, durch ein leeres ersetzt
pdf-buracos = { $n ->
    [one] { $n } im PDF genanntes Objekt fehlt (Text, Bild oder Schrift); an seiner Stelle steht ein leeres.
   *[other] { $n } im PDF genannte Objekte fehlen (Text, Bilder oder Schriften); an ihrer Stelle stehen leere.
}
pdf-obs-pagina-sumiu = das Seitenobjekt fehlt
pdf-obs-conteudo-sumiu = der Inhalt der Seite fehlt
pdf-obs-conteudo-parcial = ein Teil des Seiteninhalts ist verloren
pdf-vazio = Die Datei ist leer (0 Bytes): Es gibt kein PDF zu retten.
pdf-nao-e-pdf = Das sieht nicht nach einem PDF aus: Es hat weder den Kopf „%PDF“ noch irgendein PDF-Objekt. Vielleicht ist es eine Datei anderen Typs mit falschem Namen.
pdf-senha = Das PDF ist mit einem Passwort geschützt: Ohne es lässt sich der Inhalt weder lesen noch prüfen noch reparieren. Öffnen Sie es mit dem Passwort im Ursprungsprogramm und speichern Sie eine ungeschützte Kopie.
pdf-conteudo-danificado = Beschädigte Inhaltsströme von Seiten: { $n }. Was sich darin noch lesen lässt, wurde behalten.
pdf-conteudo-limite = Seiten mit mehr Inhalt als die Lesegrenze: { $n }. Sie wurden nicht geprüft.
pdf-obs-conteudo-limite = Inhalt jenseits der Lesegrenze; nicht geprüft
pdf-concl-parcial-limite = Teilweise Rettung: { $integras } von { $total } Seiten vollständig, { $parciais } mit fehlenden Teilen, { $perdidas } verloren und { $alem } jenseits der Lesegrenze, ungeprüft.
pdf-conferencia-sem-paginas = der Leser hat die Kopie geöffnet, aber keine Seite darin gefunden
pdf-conferencia-referencias = Seite { $n } verweist auf mehr Inhaltsströme als die Lesegrenze ({ $limite })
pdf-conferencia-bytes = der Inhalt von Seite { $n } überschreitet entpackt die Lesegrenze
pdf-outro-documento = Nach dem Ende dieses PDFs hängt ein weiteres vollständiges PDF daran ({ $tamanho }). Das ist eine andere Datei: Sie wurde nicht in die Kopie übernommen.
pdf-recursos-danificados = Bilder, Schriften oder andere Daten, die die Seiten verwenden, sind beschädigt: { $n }. Was sich in jedem davon noch lesen lässt, wurde behalten.
pdf-objetos-alheios = Objekte eines anderen PDFs mitten in dieses geschrieben: { $n }. Sie gehören nicht dazu und wurden weggelassen.

## Modul für älteres Office (doc, xls, ppt, msg)

ole2-planilha-padrao = Tabelle{ $n }
ole2-obs-setor-livre = die Kette zeigt auf einen als frei markierten Sektor
ole2-obs-voltas = die Kette läuft im Kreis (wiederholter Sektor)
ole2-obs-setor-fora = Sektor { NUMBER($setor, useGrouping: 0) } liegt außerhalb der Tabelle
ole2-obs-sequencia = { $problema }; der Reihe nach ab dem ersten Sektor gelesen (Abschnitte können vertauscht sein)
ole2-obs-corrente-curta = Kette zu kurz
ole2-obs-acaba-antes = die Datei endet vorher: { $lido } von { $total }
ole2-obs-fora-do-arquivo = ein Teil der Daten lag außerhalb der Datei
ole2-examinando = Untersuche das alte Office-Dokument ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = Ich konnte den neuen Container nicht zusammensetzen: { $erro }
ole2-concl-nada = Das Dokument hat keinen verwertbaren Inhalt.
ole2-concl-saudavel = Das Dokument ist intakt: { $total } innere Teile, alle geprüft.
ole2-concl-reparavel = Vollständig reparierbar: Der Inhalt ist ganz, nur die Struktur muss neu aufgebaut werden.
ole2-concl-parcial = Teilweise Wiederherstellung: { $integras } Teile ganz, { $com_erros } mit möglichen Fehlern, { $parciais } unvollständig und { $perdidas } verloren.
ole2-pequeno = Die Datei ist zu klein für ein altes Office-Dokument.
ole2-assinatura = Die Signatur am Anfang der Datei ist beschädigt. Ich versuche trotzdem, sie zu lesen.
ole2-setor-invalido = Der Kopf nennt eine ungültige Sektorgröße ({ $valor }); ich verwende 512.
ole2-fat-incompleta = Die Sektortabelle (FAT) ist unvollständig: { $lidas } von { $total } Stücken.
ole2-fat-fora = { $n ->
    [one] { $n } Stück der Sektortabelle lag außerhalb der Datei (Datei abgeschnitten).
   *[other] { $n } Stücke der Sektortabelle lagen außerhalb der Datei (Datei abgeschnitten).
}
ole2-cortado = Die Datei scheint abgeschnitten: { $n } belegte Sektoren liegen hinter ihrem Ende.
ole2-diretorio-danificado = Das innere Verzeichnis ist beschädigt: { $problema }.
ole2-diretorio-achado = Ich habe das Verzeichnis durch Suchen in der ganzen Datei gefunden.
ole2-diretorio-sumiu = Das innere Verzeichnis fehlt: Es lässt sich nicht sagen, wo die einzelnen Teile des Dokuments beginnen.
ole2-diretorio-lido = Verzeichnis gelesen: { $n } Einträge.
ole2-mini-danificado = Der Block der kleinen Teile ist beschädigt: { $problema }.
ole2-minifat-danificada = Die Tabelle der kleinen Teile ist beschädigt: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } Teil hing nicht mehr am Verzeichnisbaum; er wurde wiederverwendet.
   *[other] { $n } Teile hingen nicht mehr am Verzeichnisbaum; sie wurden wiederverwendet.
}
ole2-obs-sem-dados = keine Daten
ole2-sem-1table = Die Word-Tabelle (1Table) fehlt: Word öffnet die Datei vielleicht nicht, aber der Text lässt sich retten.
ole2-sem-current-user = Der PowerPoint-Teil „Current User“ fehlt.
ole2-tipo-word = Word-Dokument
ole2-tipo-excel = Excel-Arbeitsmappe
ole2-tipo-powerpoint = PowerPoint-Präsentation
ole2-tipo-outlook = Outlook-Nachricht
ole2-tipo-documento = Dokument
ole2-reconhecido = Inhalt erkannt: { $tipo }.
ole2-parte-planilha = Tabelle „{ $nome }“
ole2-obs-celulas = { $n } Zellen gerettet (Werte, ohne Formatierung und Formeln)
ole2-concl-xlsx = Die Struktur der Arbeitsmappe ging verloren, aber { $celulas } Zellen aus { $planilhas ->
    [one] { $planilhas } Tabelle wurden
   *[other] { $planilhas } Tabellen wurden
} in einer neuen Arbeitsmappe (.xlsx) gerettet, ohne Formatierung.
ole2-sufixo-dados = gerettete Daten
ole2-sufixo-texto = geretteter Text
ole2-parte-texto = Text des Dokuments
ole2-obs-paragrafos = { $n } Absätze gerettet, ohne Formatierung und Bilder
ole2-concl-docx = Die Struktur des Dokuments ging verloren, aber der Text ({ $n } Absätze) wurde in einem neuen Dokument (.docx) gerettet, ohne Formatierung.
ole2-concl-nada-texto = Von diesem Dokument ist weder Struktur noch lesbarer Text übrig.
ole2-obs-trechos = { $n } Textabschnitte gerettet, ohne Formatierung
ole2-concl-txt = Die Struktur des Dokuments ging verloren, aber die lesbaren Textabschnitte wurden in einer .txt-Datei gerettet.
ole2-obs-leitura-demais = das Verzeichnis verweist auf mehr Daten, als die Datei enthält; dieser Teil wurde ausgelassen
ole2-obs-continuacao = { $problema }; entlang der Kette gelesen, so weit sie reicht, danach aus den folgenden Sektoren (Abschnitte können vertauscht sein)
ole2-entradas-perdidas = { $n ->
    [one] Das Verzeichnis nennt { $n } Teil, den kein Sektor mehr enthält; er ist verloren.
   *[other] Das Verzeichnis nennt { $n } Teile, die kein Sektor mehr enthält; sie sind verloren.
}
ole2-parte-entrada = Verzeichniseintrag { NUMBER($id, useGrouping: 0) }
ole2-obs-entrada-perdida = kein Sektor enthält diesen Verzeichniseintrag mehr
ole2-nomes-consertados = { $n ->
    [one] { $n } Teilname war beschädigt und wurde berichtigt.
   *[other] { $n } Teilnamen waren beschädigt und wurden berichtigt.
}
ole2-sem-principal = Der Hauptteil des Dokuments fehlt: Der Container allein würde nichts davon zeigen, daher habe ich den Inhalt in den Bytes der Datei gesucht.
ole2-principal-danificado = Der Hauptteil „{ $nome }“ ist beschädigt: Der in den Bytes der Datei gefundene Inhalt ergibt mehr als er.
ole2-prefixo = Vor dem Anfang des Dokuments stehen { $tamanho } fremde Daten; sie wurden weggelassen.
ole2-protegido = Das Dokument ist durch ein Kennwort geschützt: Die Kopie fragt weiterhin nach demselben Kennwort.
ole2-concl-protegido = Das Dokument ist durch ein Kennwort geschützt: Ohne es kann der verschlüsselte Inhalt weder gelesen noch gerettet werden.
ole2-concl-outro-tipo = Diese Datei ist kein altes Office-Dokument: Ihr Inhalt ist von einem anderen Typ ({ $tipo }).
ole2-concl-nao-conferido = Die Kopie wurde erstellt, aber der unabhängige Leser hat nur { $ok } von { $total } Teilen gelesen.
ole2-obs-registros = die eigenen Datensätze des Inhalts halten nicht zusammen: ein Leseprogramm zeigt das Dokument womöglich nicht
ole2-fat-achada = { $n ->
    [one] { $n } Stück der Sektortabelle beim Durchsuchen der ganzen Datei gefunden.
   *[other] { $n } Stücke der Sektortabelle beim Durchsuchen der ganzen Datei gefunden.
}
ole2-corte-mini = Laut Kopf reichen kleine Teile bis { $valor } Bytes, aber die Lage der Teile zeigt die Grenze 4096; es wurde 4096 verwendet.

## Audio und Video (allgemein)

val-sem-trilha-audio = keine Tonspur
val-audio-ilegivel = kein Abschnitt des Tons ließ sich lesen
parte-som = Ton (0:00 bis { $fim })
audio-concl-parcial = { $tempo } Ton lassen sich retten.

## WAV-Modul

wav-examinando = Das WAV-Audio wird untersucht ({ $tamanho }).
wav-zerado = Die Datei besteht nur aus Nullen: Es gibt keinen Ton zu retten.
wav-riff = Der Anfang der Datei („RIFF/WAVE“) ist beschädigt.
wav-tamanho-zerado = Die Gesamtgröße im Dateikopf ist null (Aufnahme abgebrochen).
wav-tamanho-diferente = Die Gesamtgröße im Dateikopf ({ $declarado }) passt nicht zur Datei ({ $real }).
wav-lixo-entre-blocos = Zwischen den Blöcken lagen { $tamanho } fremde Daten; sie wurden übersprungen.
wav-formato-zerado = Der Formatblock ist genullt; ich nehme das CD-Format an (44,1 kHz, 16 Bit, Stereo).
wav-formato-estragado = Der Formatblock ist beschädigt (seine Werte beschreiben keinen Ton); ich nehme das CD-Format an (44,1 kHz, 16 Bit, Stereo).
wav-amostra-corrigida = Die Größe jedes Samples im Dateikopf war falsch; korrigiert.
wav-subformato-corrigido = Die Klangart im erweiterten Dateikopf war beschädigt; korrigiert.
wav-taxa-corrigida = Abtastrate und Bytes pro Sekunde im Dateikopf passen nicht zusammen; der Klang wurde mit { $taxa } Hz gelesen.
wav-sem-formato = Der Block mit dem Tonformat fehlt; ich nehme das CD-Format an (44,1 kHz, 16 Bit, Stereo).
wav-formato = Format: { $taxa } Hz, { $bits } Bit, { $canais ->
    [one] { $canais } Kanal
   *[other] { $canais } Kanäle
}{ $pcm }.
wav-sem-data = Die Markierung des Tonblocks fehlt; der Ton wurde ab dem Ende des Dateikopfs gelesen.
wav-data-zerado = Die Tongröße im Dateikopf ist null (Aufnahme abgebrochen).
wav-cortado = Die Datei wurde abgeschnitten: Der Dateikopf verspricht { $prometido } Ton, vorhanden sind { $real }.
wav-sem-som = In dieser Datei ist kein Ton aufgezeichnet.
wav-obs-faltam = am Ende fehlen etwa { $tempo }
wav-obs-presumido = Format angenommen: Klingt der Ton zu schnell oder rauscht er, war das Original anders
wav-concl-saudavel = Das Audio ist in Ordnung: { $tempo } Ton.
wav-concl-reparavel = Vollständig reparierbar: { $tempo } Ton, nur der Dateikopf muss neu erstellt werden.
wav-sete-bits = Alle Bytes des Tons haben ihr oberstes Bit verloren (7-Bit-Übertragung): jede Abtastung ist verfälscht und lässt sich nicht wiederherstellen.
wav-crlf = Der Ton ging durch eine Kopie im Textmodus, die jedes LF in CR LF verwandelt hat: ab { $tempo } sind die Abtastwerte verschoben und verzerrt.
wav-obs-sete-bits = alle Abtastungen haben ihr oberstes Bit verloren
wav-concl-sete-bits = Die Kopie enthält { $tempo } Ton, aber alles verfälscht (7-Bit-Übertragung): nichts davon ist wie vorher.
validacao-som-ok = Mit einem unabhängigen Leser geprüft: die { $tempo } Ton werden fehlerfrei dekodiert.
validacao-som-parcial = Die reparierte Datei öffnet sich; { $ok } von { $total } Ton werden fehlerfrei dekodiert.
parte-som-trecho = Ton ({ $inicio } bis { $fim })
obs-quadros = { $n ->
    [one] { $n } Frame
   *[other] { $n } Frames
}

## MP3-Modul

mp3-examinando = Die MP3-Musik wird untersucht ({ $tamanho }).
mp3-etiqueta-ok = Tag mit Titel, Interpret und Cover intakt ({ $tamanho }).
mp3-etiqueta-ruim = Das Tag am Anfang (Titel, Interpret, Cover) ist beschädigt und stört Abspielprogramme; es wird entfernt.
mp3-nada = In dieser Datei habe ich keinen MP3-Tonabschnitt gefunden.
mp3-concl-so-etiquetas = Die Datei enthält nur Tags (Titel, Interpret, Cover) und keinen MP3-Ton.
mp3-concl-camada-reservada = Die Tonrahmen dieser Datei geben in ihrem Kopf einen reservierten MPEG-Layer an (einen Wert, den es nicht gibt): Kein Player kann sie dekodieren, und welcher Layer richtig wäre, lässt sich nicht sagen.
mp3-lixo-antes = Vor dem Beginn der Musik lagen { $tamanho } fremde Daten.
mp3-comeco-zerado = Der Anfang der Datei ist genullt ({ $tamanho }), wo Ton stand: etwa { $tempo } vom Anfang sind verloren.
mp3-preenchimento = Nach dem letzten Frame folgten { $tamanho } Nullen (Auffüllung, kein Ton); entfernt.
mp3-formato = MPEG { $versao } Layer { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Beschädigter Abschnitt bei { $tempo }: Der Ton überspringt dieses Stück und läuft weiter.
mp3-lixo-fora = { $tamanho } beschädigte Daten bleiben außen vor.
mp3-parte-estragados = Beschädigte Abschnitte
mp3-parte-danificados = Beschädigte Frames (so behalten, wie sie sind)
mp3-obs-sem-som = kein verwertbarer Ton
mp3-parte-fim = Abgeschnittenes Ende des Tons
mp3-obs-fim-desconhecido = nichts in der Datei sagt, wie lang der Ton war
mp3-cortado = Die Datei endet mitten in einem Frame (Kopie oder Download abgebrochen); das Ende fehlt möglicherweise.
mp3-concl-saudavel = Die Musik ist in Ordnung: { $tempo } Ton.
mp3-concl-reparavel = Vollständig reparierbar: { $tempo } Ton.
mp3-concl-parcial-trechos = { $tempo } Ton lassen sich retten; die beschädigten Abschnitte bleiben außen vor.
mp3-concl-parcial-final = { $tempo } Ton lassen sich retten; das Ende der Datei wurde abgeschnitten.
mp3-duracao-corrigida = Die in der Datei gespeicherte Dauer war falsch (Abspielprogramme würden eine falsche Zeit zeigen); korrigiert.

## MP4/MOV-Modul

mp4-lixo-entre = Zwischen den Teilen des Videos lagen { $tamanho } fremde Daten; sie wurden entfernt.
mp4-offsets-deslocados = Die Adressen der Samples zählen ab dem echten Anfang des Videos, { $tamanho } weiter hinten; sie wurden in der Kopie korrigiert.
mp4-amostras-danificadas = Die Spur { $nome } hat { $n } Einzelbilder mit beschädigten Daten (genullt oder überschrieben); sie wurden unverändert kopiert und werden fehlerhaft aussehen oder klingen.
mp4-obs-danificadas = beschädigte Einzelbilder: { $ruins } von { $total }
mp4-concl-danificado = { $tempo } Video lassen sich retten, aber einige Einzelbilder sind innen beschädigt und werden fehlerhaft aussehen oder klingen.
mp4-lixo-fim = Das Ende der Datei enthält { $tamanho } fremde Daten; sie wurden entfernt.
mp4-outro-arquivo = Auf das Video folgt eine andere Datei ({ $tamanho }), an sein Ende angehängt; sie gehört nicht zum Video und wurde weggelassen.
mp4-mdat-corrigido = Die Größe der Datenbox des Videos war falsch (Aufnahme unterbrochen); korrigiert.
mp4-trilha-video = Video
mp4-trilha-som = Ton
mp4-trilha-legenda = Untertitel
mp4-trilha-dados = Daten
mp4-examinando = Das Video wird untersucht ({ $tamanho }).
mp4-sem-mdat = Ich habe die Daten des Videos (Box „mdat“) in dieser Datei nicht gefunden.
mp4-moov-cortado = Der Index des Videos (Box „moov“, die am Ende steht) wurde abgeschnitten.
mp4-moov-sumiu = Der Index des Videos (Box „moov“) fehlt. Das passiert, wenn eine Aufnahme unterbrochen wird (Akku, volle Speicherkarte, Handy ausgeschaltet).
mp4-parte-dados = Bild- und Tondaten
mp4-obs-sem-indice = die Bilder sind in der Datei, aber ohne den Index lässt sich nicht sagen, wo jedes beginnt
mp4-concl-sem-indice = Die Daten des Videos sind da, aber der Index fehlt. Um ihn neu zu erstellen, braucht es ein Referenzvideo, das mit demselben Gerät und denselben Einstellungen aufgenommen wurde; diese Funktion kommt in einer späteren Version.
mp4-moov-ilegivel = Der Index des Videos ist unlesbar.
mp4-obs-tabela-ilegivel = Bildtabelle unlesbar; unverändert übernommen
mp4-parte-trilha = { $nome } (0:00 bis { $fim })
mp4-obs-quadros-faltam = { $boas } von { $total } Bildern; es fehlen { $tempo } am Ende
mp4-cortado = Die Datei wurde abgeschnitten: Ein Teil der Bilder, die der Index aufführt, ist nicht in der Datei.
mp4-tabelas-incoerentes = Die Bildtabellen der Spur { $nome } passen nicht zueinander (eine Anzahl verspricht mehr, als die Tabelle enthält); sie wurden nur mit den Bildern neu erstellt, die sie tatsächlich beschreiben.
mp4-tabelas-desencontradas = Die Bildtabellen der Spur { $nome } passen nicht zueinander: Wo jedes Bild liegt, lässt sich nicht sagen, und die Spur wurde unverändert übernommen.
mp4-concl-saudavel = Das Video ist in Ordnung: { $tempo } lang.
mp4-concl-reparavel = Vollständig reparierbar: { $tempo } Video.
mp4-concl-parcial = { $tempo } Video lassen sich retten, bis zu der Stelle, an der die Datei abgeschnitten wurde.
mp4-concl-parcial-trilha = { $tempo } Video lassen sich retten; der Index einer Spur ist beschädigt, und diese Spur wurde ungeprüft unverändert übernommen.
mp4-parte-fragmentos = { $n ->
    [one] { $n } Videofragment
   *[other] { $n } Videofragmente
}
mp4-fragmento-cortado = Das letzte Fragment des Videos wurde abgeschnitten und bleibt draußen (einige Sekunden am Ende).
mp4-fragmento-aparado = Das letzte Fragment des Videos war abgeschnitten; die { $boas } von { $total } Bildern, die in der Datei vollständig sind, wurden behalten.
mp4-parte-ultimo = Letztes Fragment
mp4-obs-cortado = abgeschnitten
mp4-concl-frag-saudavel = Das Video ist in Ordnung: { $n } Fragmente.
mp4-concl-frag-nada = Kein Fragment des Videos ist vollständig.
mp4-concl-nada-lido = Kein Abschnitt des Videos konnte gelesen werden: Es gibt nichts davon zu retten.
mp4-concl-frag-parcial = { $n ->
    [one] { $n } Videofragment lässt sich retten.
   *[other] { $n } Videofragmente lassen sich retten.
}
val-mp4-sem-moov = der Index des Videos wurde im Ergebnis nicht gefunden
val-mp4-moov-ilegivel = der Index des Videos ist unlesbar geworden
val-mp4-sem-quadros = das Video hat kein einziges Bild
mp4-validacao-ok = Mit einem unabhängigen Leseprogramm geprüft: Die Datei lässt sich öffnen, und alle ihre Frames ({ $n }) werden fehlerfrei dekodiert.
mp4-validacao-parcial = Die reparierte Datei lässt sich öffnen; { $ok } von { $total } Frames werden fehlerfrei dekodiert.

## Bilder (allgemein)

val-imagem-sem-pixels = das Bild hat keine Pixel
val-jpeg-linhas-alem-dos-dados = das Foto gibt { $total } Zeilen an, mehr als seine Daten enthalten können; nur die ersten { $linhas } wurden gelesen
dimensoes = { $largura } x { $altura } Pixel
parte-imagem = Bild ({ $dims })
obs-linhas = { $linhas } von { $total } Zeilen
imagem-concl-saudavel = Das Bild ist intakt ({ $dims }).
imagem-concl-reparavel = Das Bild lässt sich vollständig reparieren ({ $dims }).
imagem-curta = Die Datei enthält nur { $tamanho }: zu wenig für ein Bild, es gibt also nichts zu retten.

## BMP-Modul

bmp-examinando = BMP-Bild wird untersucht ({ $tamanho }).
bmp-cabecalho = Der Kopf des BMP-Bildes ist beschädigt.
bmp-assinatura = Die Signatur „BM“ am Anfang war beschädigt; korrigiert.
bmp-posicao = Die Position der Pixel im Kopf war falsch; korrigiert.
bmp-cortada = Das Bild wurde abgeschnitten: { $linhas } von { $total } Zeilen sind in der Datei; der Rest bleibt schwarz.
bmp-tamanho = Die Dateigröße im Kopf war falsch; korrigiert.
bmp-planos = Die Zahl der Farbebenen im Header war falsch; korrigiert.
bmp-rle-estragado = Die komprimierten Bilddaten sind beschädigt (eine Folge reicht über das Zeilenende hinaus): Die Pixel danach gehen verloren.
bmp-rle-incompleto = Die komprimierten Bilddaten sind beschädigt oder abgeschnitten: Nur { $linhas } von { $total } Zeilen konnten gelesen werden; der Rest erhält die erste Farbe der Palette.
bmp-cores-demais = Der Header gibt { $cores } Farben an, mehr als { $bits } Bit pro Pixel erlauben; korrigiert.
bmp-embutida = Das BMP-Bild enthält ein JPEG- oder PNG-Bild, das kein Leser hier dekodiert; es wurde unverändert und ungeprüft kopiert.
bmp-concl-embutida = Die Datei kann unverändert gespeichert werden, aber das Bild ließ sich nicht prüfen ({ $dims }).
bmp-concl-parcial = Der Teil des Bildes, der in der Datei steht, lässt sich retten ({ $dims }).
bmp-dimensoes-invalidas = Laut Kopf der BMP-Datei ist das Bild { $largura } x { $altura } Pixel groß, was unmöglich ist; ohne die richtige Größe lässt sich das Bild nicht zeichnen.
bmp-compressao-invalida = Der Kopf der BMP-Datei nennt eine Kompressionsart, die es nicht gibt ({ NUMBER($codigo, useGrouping: 0) }); ohne sie lassen sich die Pixel nicht lesen.
bmp-bits-invalidos = Der Kopf der BMP-Datei nennt { $bits } Bit pro Pixel, einen Wert, den es nicht gibt; ohne ihn lassen sich die Pixel nicht lesen.
bmp-rle-bits = Der Kopf des BMP-Bildes gibt Lauflängenkompression mit { $bits } Bit pro Pixel an, eine Kombination, die kein Programm liest; ohne sie lassen sich die Pixel nicht lesen.
bmp-bits-sem-leitor = Der Kopf des BMP-Bildes gibt { $bits } Bit pro Pixel an, ein seltenes Format, das Bildprogramme nicht lesen; die Pixel lassen sich nicht prüfen.
bmp-altura-impossivel = Laut Kopf hat das Bild { $total } Zeilen, doch die Datei enthält nicht einmal Daten für eine ganze Zeile: Beschädigt ist der Kopf, und es bleibt nichts zu zeigen.
bmp-altura-corrigida = Laut Kopf hatte das Bild { $total } Zeilen, doch die Datei enthält nur { $linhas }: Beschädigt war der Kopf, und die Höhe wurde korrigiert.
bmp-crlf = Das Bild ging durch eine Übertragung im Textmodus, die vor jedem Zeilenumbruch ein Byte einfügte und die Pixel verschob; die { $tamanho } eingefügten Bytes wurden entfernt.
bmp-zeros-fim = { $tamanho } Nullen nach dem Ende des Bildes (Auffüllung durch den Datenträger oder die Kopie) wurden entfernt.
bmp-outro-arquivo = Nach dem Ende des Bildes folgen { $tamanho } einer anderen Datei, die nicht dazugehören; sie wurden weggelassen.
bmp-bytes-inseridos = Die Datei ist { $tamanho } länger, als ihr Header angibt: Irgendwo wurden Bytes eingefügt, und die Pixel danach sind verschoben.
bmp-obs-deslocados = Pixel nach einer unbekannten Stelle verschoben

## GIF-Modul

gif-examinando = GIF-Bild wird untersucht ({ $tamanho }).
gif-comeco = Der Anfang des GIF-Bildes ist beschädigt.
gif-lixo-antes = Vor dem Anfang des GIF-Bildes standen { $tamanho } fremde Daten; sie wurden weggelassen.
gif-parte-quadros = { $n ->
    [one] { $n } vollständiges Einzelbild ({ $dims })
   *[other] { $n } vollständige Einzelbilder ({ $dims })
}
gif-parte-ultimo = Letztes Einzelbild
gif-obs-cortado = abgeschnitten: nur der obere Teil ist zu sehen
gif-lixo = Nach dem letzten Einzelbild stehen fremde Daten; sie wurden entfernt.
gif-sem-fim = Das Bild wurde abgeschnitten und hat seine Endmarke verloren.
gif-concl-nada = Kein Einzelbild des Bildes ließ sich retten.
gif-concl-saudavel = { $n ->
    [one] Das Bild ist intakt ({ $dims }, { $n } Einzelbild).
   *[other] Das Bild ist intakt ({ $dims }, { $n } Einzelbilder).
}
gif-concl-reparavel = { $n ->
    [one] Vollständig reparierbar ({ $dims }, { $n } Einzelbild).
   *[other] Vollständig reparierbar ({ $dims }, { $n } Einzelbilder).
}
gif-concl-parcial = { $n ->
    [one] { $n } vollständiges Einzelbild und ein Teil des letzten lassen sich retten.
   *[other] { $n } vollständige Einzelbilder und ein Teil des letzten lassen sich retten.
}
gif-quadro-descartado = Das letzte Einzelbild bricht zu früh ab, um gerettet zu werden, und wurde weggelassen.
gif-parte-estragados = Einzelbilder mit beschädigten Daten: { $n }
gif-obs-estragados = so weit gerettet, wie sie lesbar waren; der Rest bleibt leer
gif-quadros-estragados = Die Daten einiger Einzelbilder sind mittendrin beschädigt (Einzelbilder: { $n }); jedes wurde so weit gerettet, wie es lesbar war, der Rest bleibt leer.
gif-quadros-perdidos = Einige Einzelbilder sind gleich am Anfang beschädigt und wurden weggelassen (Einzelbilder: { $n }).
gif-concl-estragados = Das Bild lässt sich retten, aber nicht vollständig (ganze Einzelbilder: { $n }; beschädigte Einzelbilder: { $estragados }).
gif-quadros-nao-conferidos = Große, stark komprimierte Einzelbilder wurden bei dieser Prüfung nicht dekodiert (Einzelbilder: { $n }); die Kontrolle der Reparatur liest sie vollständig.
gif-tela-vazia = Das Bild gibt eine Fläche ohne Breite oder ohne Höhe an: kein Programm zeigt seine Einzelbilder.
gif-concl-tela-vazia = Die Einzelbilder wurden gespeichert (Einzelbilder: { $n }), aber die Bildfläche hat keine Größe, und Programme zeigen sie nicht an.
gif-tela-refeita = Der Anfang des Bildes (Bildschirmgröße und globale Palette) war genullt; der Bildschirm wurde aus den Einzelbildern, die eigene Paletten haben, mit { $dims } neu aufgebaut.
gif-tela-refeita-cinza = Der Anfang des Bildes (Bildschirmgröße und globale Palette) war genullt; der Bildschirm wurde aus den Einzelbildern mit { $dims } neu aufgebaut, und Einzelbilder ohne eigene Palette erscheinen in Grautönen.
gif-concl-tela-refeita = Die Einzelbilder wurden gespeichert (Einzelbilder: { $n }) auf einem neu aufgebauten Bildschirm ({ $dims }), aber der Anfang des Bildes ging verloren.
gif-obs-descartado = zu früh abgeschnitten: weggelassen
gif-concl-perdido-no-corte = Die vollständigen Einzelbilder lassen sich speichern (Einzelbilder: { $n }; { $dims }), aber die Datei wurde abgeschnitten, und das nächste Einzelbild ging verloren.
gif-concl-sem-fim = Die Einzelbilder in der Datei lassen sich speichern (Einzelbilder: { $n }; { $dims }), aber die Datei wurde abgeschnitten: Was danach kam, vielleicht weitere Einzelbilder, ging verloren.

## PNG-Modul

png-examinando = PNG-Bild wird untersucht ({ $tamanho }).
png-modo-texto = Die Signatur am Anfang wurde durch eine Übertragung im Textmodus verändert; auch andere Stellen des Bildes können verändert sein.
png-assinatura = Die Signatur am Anfang des Bildes ist beschädigt.
png-lixo = { $tamanho } fremde Daten zwischen den Blöcken wurden übersprungen.
png-bloco-opcional = Optionaler Block „{ $bloco }“ beschädigt, entfernt.
png-crc = { $n ->
    [one] { $n } Block mit falscher Prüfsumme (CRC); viele Programme lehnen das Bild deshalb ab.
   *[other] { $n } Blöcke mit falscher Prüfsumme (CRC); viele Programme lehnen das Bild deshalb ab.
}
png-sem-ihdr = Der Block mit Größe und Farben des Bildes (IHDR) fehlt.
png-concl-sem-ihdr = Ohne den Kopf lässt sich nicht wissen, wie das Bild zu zeichnen ist.
png-ihdr-invalido = Der Block mit Größe und Farben des Bildes (IHDR) enthält Werte, die kein PNG-Bild haben kann.
png-paleta-a-mais = Es gab eine überzählige oder falsch platzierte Palette (PLTE), die Programme ablehnen; sie wurde entfernt.
png-bloco-critico = Der Block { $bloco } gibt sich als unverzichtbar aus, aber kein Programm kennt ihn, und alle lehnen das Bild deshalb ab; er wurde entfernt.
png-concl-sem-paleta = Ohne die Palette lassen sich die Farben des Bildes nicht bestimmen.
png-sem-paleta = Das Bild besteht aus Farben einer Palette, aber die Palette (PLTE) fehlt oder ist beschädigt.
png-sem-pixels = Das Bild hat keine Pixeldaten.
png-sem-fim = Die Endmarke des Bildes fehlt (Datei abgeschnitten).
png-estragado-comeco = Die Bilddaten sind gleich am Anfang beschädigt; fast nichts konnte gelesen werden.
png-concl-nada = Vom Bild ist kein sichtbarer Teil übrig.
png-cortada = Das Bild wurde abgeschnitten: etwa { $linhas } von { $total } Zeilen sind in der Datei; der Rest bleibt schwarz oder transparent.
png-fim-comprimido = Die komprimierten Daten enden nicht sauber, aber alle Pixel sind da.
png-dados-estragados = Die Bilddaten sind beschädigt (die Prüfsumme eines Blocks stimmt nicht): Nur die ersten { $linhas } von { $total } Zeilen sind verlässlich; die darunter können verwürfelt oder schwarz erscheinen.
png-dimensoes-corrigidas = Die Abmessungen im Kopf passten nicht zu den Bilddaten; sie wurden auf { $dims } korrigiert.
png-concl-parcial = Der obere Teil des Bildes lässt sich retten ({ $dims }).
png-zeros-fim = { $tamanho } Nullen nach dem Ende des Bildes (Auffüllung durch den Datenträger oder die Kopie) wurden entfernt.
png-outro-arquivo = Nach dem Ende des Bildes folgen { $tamanho } einer anderen Datei ({ $tipo }), die nicht dazugehören; sie wurden weggelassen.
png-dados-depois = Nach dem Ende des Bildes standen { $tamanho } fremde Daten; sie wurden weggelassen.
png-quadros-perdidos = Vollständige Einzelbilder der Animation in der Datei: { $n } von { $total }; die übrigen gingen verloren (Datei abgeschnitten oder beschädigt) und wurden weggelassen.
png-parte-animacao = Animation ({ $dims })
png-obs-quadros = { $n } von { $total } Einzelbildern
png-concl-quadros = { $n } von { $total } Einzelbildern der Animation lassen sich speichern ({ $dims }).

## JPEG-Modul

jpeg-bloco-exif = Kamerainformationen (EXIF)
jpeg-bloco-jfif = JFIF-Kopf
jpeg-bloco-icc = Farbprofil
jpeg-bloco-photoshop = Photoshop-Informationen
jpeg-bloco-comentario = Kommentar
jpeg-bloco-app = Zusatzdaten APP{ $n }
jpeg-bloco-outro = Block { $codigo }
jpeg-examinando = JPEG-Foto wird untersucht ({ $tamanho }).
jpeg-sem-comeco = Der Anfang des Fotos fehlt (die Tabellen, die sagen, wie es zu dekodieren ist). Zum Wiederherstellen braucht es ein Referenzfoto derselben Kamera; diese Funktion kommt in einer späteren Version.
jpeg-concl-sem-comeco = Ich habe den Anfang des Fotos in dieser Datei nicht gefunden.
jpeg-lixo-antes = Vor dem Anfang des Fotos standen { $tamanho } fremde Daten.
jpeg-lixo-pulado = { $tamanho } fremde Daten übersprungen.
jpeg-bloco-estragado = Der Block { $bloco } ist beschädigt und lässt viele Programme das Foto ablehnen; er wurde entfernt.
jpeg-obs-retirado = beschädigt, entfernt
jpeg-sem-tabelas = Die Tabellen, die sagen, wie das Foto zu dekodieren ist, fehlen. Zum Wiederherstellen braucht es ein Referenzfoto derselben Kamera; diese Funktion kommt in einer späteren Version.
jpeg-concl-sem-tabelas = Ohne die Tabellen vom Anfang lässt sich das Foto nicht dekodieren.
jpeg-sem-varredura = Das Foto hat seine Tabellen und seinen Kopf, aber danach keine Bilddaten.
jpeg-concl-sem-varredura = Es gibt kein Bild zu speichern: Das Foto endet vor seinen Bilddaten.
jpeg-sem-huffman = Das Foto hat keine eigenen Huffman-Tabellen (üblich bei Videokameras).
jpeg-zeros-fim = { $tamanho } Nullen nach dem Ende des Fotos wurden entfernt.
jpeg-cortada = Das Foto wurde abgeschnitten (unterbrochene Kopie): der untere Teil kann grau erscheinen.
parte-foto = Foto ({ $dims })
jpeg-obs-baixo = unterer Teil fehlt
jpeg-concl-saudavel = Das Foto ist intakt ({ $dims }).
jpeg-concl-reparavel = Das Foto lässt sich vollständig reparieren ({ $dims }).
jpeg-concl-parcial = Der obere Teil des Fotos lässt sich retten ({ $dims }).
jpeg-huffman-estragada = Eine Huffman-Tabelle (sie sagt, wie das Foto zu dekodieren ist) ist beschädigt; sie wurde durch die Standardtabelle ersetzt, und das Foto kann falsche Farben oder Formen zeigen.
jpeg-obs-huffman = mit der Standardtabelle dekodiert
jpeg-concl-huffman = Das Foto lässt sich mit der Standardtabelle anstelle der beschädigten öffnen, kann aber falsche Farben oder Formen zeigen ({ $dims }).
jpeg-quantizacao-padrao = Eine Quantisierungstabelle (sie legt die Stärke jedes Details und jeder Farbe des Fotos fest) war genullt oder fehlte; an ihre Stelle wurde die Standardtabelle gesetzt, daher sind Farben und Kontrast des Fotos nur ungefähr richtig.
jpeg-obs-quantizacao = ungefähre Farben (Standardtabelle)
jpeg-concl-quantizacao = Das Foto lässt sich mit der Standardtabelle anstelle der verlorenen öffnen, Farben und Kontrast sind aber nur ungefähr richtig ({ $dims }).
jpeg-segmento-estragado = Der Block { $codigo } des Fotos ist beschädigt, und kein Programm liest, was danach kommt; das Foto wurde bis dorthin gespeichert.
jpeg-varredura-zeros = Ein Abschnitt von { $tamanho } voller Nullen mitten in den Bilddaten des Fotos: Dieser Teil des Bildes ist verloren und kann verschwommen, verschoben oder grau erscheinen.
jpeg-reinicio-fora-de-ordem = Die Restart-Marker in den Bilddaten des Fotos sind nicht in der richtigen Reihenfolge (ein Abschnitt ging verloren oder ist beschädigt): Ein Teil des Bildes kann verschoben oder grau erscheinen.
jpeg-varredura-estragada = Die Daten des Fotos sind in einem Abschnitt beschädigt, den der Decoder nicht richtig lesen kann: Dieser Teil des Bildes kann verschwommen, verschoben oder mit falschen Farben erscheinen.
jpeg-obs-varredura = ein beschädigter Abschnitt
jpeg-concl-varredura = Das Foto lässt sich öffnen, aber ein Abschnitt ist beschädigt und kann verschwommen, verschoben oder grau erscheinen ({ $dims }).

## Textmodul (txt, csv, json, xml, html, rtf...)

texto-examinando = Der Text wird untersucht ({ $tamanho }).
texto-utf16 = Text in UTF-16; das Ergebnis wird in UTF-8 geschrieben, das alle Programme lesen.
texto-zeros = { $n ->
    [one] { $n } genullter Abschnitt mit insgesamt { $tamanho } wurde entfernt (Datenträgerfehler oder abgebrochener Schreibvorgang).
   *[other] { $n } genullte Abschnitte mit insgesamt { $tamanho } wurden entfernt (Datenträgerfehler oder abgebrochener Schreibvorgang).
}
texto-latin1-misturado = { $n ->
    [one] { $n } Zeichen mit Akzent in einer anderen Kodierung (Latin-1) mitten im UTF-8; umgewandelt.
   *[other] { $n } Zeichen mit Akzent in einer anderen Kodierung (Latin-1) mitten im UTF-8; umgewandelt.
}
texto-latin1 = Text in Latin-1 (Windows-1252), verbreitet auf älteren Systemen.
texto-json-fechado = Das JSON wurde mittendrin abgeschnitten; die offenen Listen und Objekte wurden geschlossen.
texto-json-erros = Das JSON enthält einen Fehler, der sich nicht automatisch beheben lässt, in Zeile { $linha }, Spalte { $coluna }.
texto-xml-erros = Das XML enthält einen Fehler, der sich nicht automatisch beheben lässt, in Zeile { $linha }, Spalte { $coluna }.
texto-rtf-erros = Das RTF hat einen Fehler, der sich nicht automatisch beheben lässt, in Zeile { $linha }, Spalte { $coluna }.
texto-json-vazio = Das JSON wurde vor seinem ersten vollständigen Wert abgeschnitten; es sind keine Daten mehr zu retten.
texto-xml-fechado = Die Datei wurde mittendrin abgeschnitten; die offenen Tags wurden geschlossen.
texto-rtf-fechado = Das RTF wurde mittendrin abgeschnitten; es wurde geschlossen, damit Word es öffnen kann.
texto-linhas = { $n ->
    [one] { $n } Zeile
   *[other] { $n } Zeilen
}
texto-parte = Text ({ $linhas })
texto-obs-final = das abgeschnittene Ende kommt nicht zurück
texto-obs-erro = Fehler in Zeile { $linha }, Spalte { $coluna }
texto-concl-nada = Die Datei enthält keinen verwertbaren Text.
texto-concl-saudavel = Die Datei ist in Ordnung ({ $linhas }).
texto-concl-reparavel = Lässt sich vollständig reparieren ({ $linhas }).
texto-concl-parcial = Der Text lässt sich bis zu der Stelle retten, an der er abgeschnitten wurde ({ $linhas }).
texto-concl-erros = Der Text wurde vollständig gesichert ({ $linhas }), enthält aber einen Fehler in Zeile { $linha }, Spalte { $coluna }, und Programme können die Datei ablehnen.
texto-utf16-mantido = Text in UTF-16 mit Byte-Reihenfolge-Markierung, den Programme lesen; er bleibt, wie er ist.
texto-lixo-inicio = { $tamanho } fremde Bytes vor dem Anfang des Textes wurden entfernt.
texto-lixo-fim = Der Text wurde abgeschnitten, und danach folgten { $tamanho } fremde Bytes, die entfernt wurden.
texto-estragos = { $n ->
    [one] { $n } durch fremde Bytes beschädigter Abschnitt ({ $tamanho }) wurde entfernt; der Text, der dort stand, kommt nicht zurück.
   *[other] { $n } durch fremde Bytes beschädigte Abschnitte mit insgesamt { $tamanho } wurden entfernt; der Text, der dort stand, kommt nicht zurück.
}
texto-obs-estragos = die beschädigten Abschnitte wurden entfernt und kommen nicht zurück
texto-utf16-soltos = { $n ->
    [one] { $n } einzelnes Byte mitten im UTF-16 (durch eine Übertragung oder die Festplatte eingefügt) brachte den Text aus dem Takt; es wurde entfernt, und der Text danach steht wieder richtig.
   *[other] { $n } einzelne Bytes mitten im UTF-16 (durch eine Übertragung oder die Festplatte eingefügt) brachten den Text aus dem Takt; sie wurden entfernt, und der Text danach steht wieder richtig.
}
texto-sete-bits = Der Text ging durch eine 7-Bit-Übertragung, die das höchste Bit jedes Bytes gelöscht hat: Die Zeichen außerhalb von ASCII (Buchstaben mit Akzent und andere) sind falsch und kommen nicht zurück.
texto-concl-estragos = Der Text lässt sich retten, bis auf die beschädigten Abschnitte ({ $linhas }).
texto-latin1-convertido = Der Text sollte in UTF-8 sein, ist aber in Latin-1 (Windows-1252); er wurde in UTF-8 umgewandelt.
texto-codificacao = Text in der Kodierung { $codificacao }, älter als Unicode und auf alten Systemen üblich; in ihr gelesen.
texto-codificacao-convertida = Der Text sollte in UTF-8 sein, ist aber in { $codificacao }; er wurde in UTF-8 umgewandelt.
texto-utf16-sem-marca = Text in UTF-16 ohne Byte-Reihenfolge-Markierung, den Programme lesen; er bleibt, wie er ist.
texto-enchimento = { $tamanho } Nullen nach dem Ende des Textes (Auffüllung durch den Datenträger) wurden entfernt; der Text ist vollständig.
texto-rtf-cabecalho = Der Anfang des RTF ging verloren; die Kopie hat einen neuen Kopf (Codepage { NUMBER($pagina, useGrouping: 0) }) erhalten, damit Programme sie öffnen.
val-rtf-chaves = offene geschweifte Klammern im RTF
val-rtf-inicio = das RTF beginnt nicht mit einem RTF-Kopf
val-xml-erro = das XML lässt sich nicht öffnen: { $erro } (Zeile { $linha }, Spalte { $coluna })

## Dateierkennung

ident-vazio = Die Datei ist leer (0 Byte). Es gibt keinen Inhalt, der sich wiederherstellen ließe.
ident-zerado = Der Anfang der Datei besteht nur aus Nullen. Das passiert meist, wenn die Datei nur zur Hälfte geschrieben wurde oder der Datenträger diesen Abschnitt verloren hat.
ident-outro-tipo = Dem Inhalt nach ist diese Datei vom Typ { $tipo } (.{ $ext }), nicht von dem Typ, den die Dateiendung angibt.

## Formatfamilien

familia-zip = ZIP / modernes Office
familia-ole2 = älteres Office (OLE2)
familia-pdf = PDF
familia-texto = Text und Daten
familia-imagem = Bild
familia-audio = Audio
familia-video = Video
familia-compactado = Archiv
familia-cad = CAD und 3D
familia-fotoraw = RAW-Foto
familia-emailbanco = E-Mail und Datenbank
familia-fonte = Schriftart

## Dateitypen (Beschreibung jeder Endung)

tipo-docx = Word-Dokument
tipo-docm = Word-Dokument mit Makros
tipo-dotx = Word-Vorlage
tipo-dotm = Word-Vorlage mit Makros
tipo-xlsx = Excel-Arbeitsmappe
tipo-xlsm = Excel-Arbeitsmappe mit Makros
tipo-xltx = Excel-Vorlage
tipo-xltm = Excel-Vorlage mit Makros
tipo-pptx = PowerPoint-Präsentation
tipo-pptm = PowerPoint-Präsentation mit Makros
tipo-ppsx = PowerPoint-Bildschirmpräsentation
tipo-potx = PowerPoint-Vorlage
tipo-odt = LibreOffice-Textdokument
tipo-ods = LibreOffice-Tabelle
tipo-odp = LibreOffice-Präsentation
tipo-odg = LibreOffice-Zeichnung
tipo-ott = LibreOffice-Textvorlage
tipo-epub = EPUB-E-Book
tipo-xps = XPS-Dokument
tipo-oxps = OpenXPS-Dokument
tipo-vsdx = Visio-Diagramm
tipo-pages = Pages-Dokument (Apple)
tipo-numbers = Numbers-Tabelle (Apple)
tipo-key = Keynote-Präsentation (Apple)
tipo-3mf = 3D-Druckmodell
tipo-kmz = Google-Earth-Karte
tipo-cbz = Comic
tipo-zip = ZIP-Archiv
tipo-jar = Java-Programm
tipo-apk = Android-App
tipo-ipa = iOS-App
tipo-war = Java-Webanwendung
tipo-nupkg = NuGet-Paket
tipo-rar = RAR-Archiv
tipo-7z = 7-Zip-Archiv
tipo-tar = TAR-Archiv
tipo-gz = GZIP-Archiv
tipo-tgz = Komprimiertes TAR-Archiv
tipo-bz2 = BZIP2-Archiv
tipo-xz = XZ-Archiv
tipo-cab = Windows-CAB-Archiv
tipo-iso = ISO-Datenträgerabbild
tipo-doc = Word-97-2003-Dokument
tipo-dot = Word-97-2003-Vorlage
tipo-xls = Excel-97-2003-Arbeitsmappe
tipo-xlt = Excel-97-2003-Vorlage
tipo-ppt = PowerPoint-97-2003-Präsentation
tipo-pps = PowerPoint-97-2003-Bildschirmpräsentation
tipo-pot = PowerPoint-97-2003-Vorlage
tipo-msg = Outlook-Nachricht
tipo-vsd = Visio-2003-Diagramm
tipo-pub = Publisher-Publikation
tipo-mpp = MS-Project-Projekt
tipo-pdf = PDF-Dokument
tipo-ai = Illustrator-Grafik
tipo-txt = Reiner Text
tipo-rtf = Formatierter Text (RTF)
tipo-csv = CSV-Tabelle
tipo-tsv = TSV-Tabelle
tipo-html = Webseite
tipo-htm = Webseite
tipo-xml = XML-Daten
tipo-json = JSON-Daten
tipo-md = Markdown-Text
tipo-sql = SQL-Skript
tipo-log = Ereignisprotokoll
tipo-ini = INI-Konfiguration
tipo-eml = E-Mail
tipo-ics = Kalendertermin
tipo-vcf = vCard-Kontakt
tipo-srt = Untertitel
tipo-jpg = JPEG-Foto
tipo-jpeg = JPEG-Foto
tipo-png = PNG-Bild
tipo-gif = GIF-Bild
tipo-bmp = BMP-Bild
tipo-tif = TIFF-Bild
tipo-tiff = TIFF-Bild
tipo-webp = WebP-Bild
tipo-heic = HEIC-Foto (iPhone)
tipo-heif = HEIF-Foto
tipo-psd = Photoshop-Bild
tipo-ico = Symbol
tipo-svg = SVG-Vektorgrafik
tipo-mp3 = MP3-Musik
tipo-wav = WAV-Audio
tipo-flac = FLAC-Audio
tipo-aac = AAC-Audio
tipo-m4a = M4A-Audio
tipo-ogg = OGG-Audio
tipo-opus = Opus-Audio
tipo-wma = Windows-Media-Audio
tipo-aiff = AIFF-Audio
tipo-amr = AMR-Sprachaufnahme
tipo-mid = MIDI-Musik
tipo-mp4 = MP4-Video
tipo-mov = QuickTime-Video (iPhone)
tipo-m4v = M4V-Video
tipo-3gp = 3GP-Handyvideo
tipo-avi = AVI-Video
tipo-mkv = Matroska-Video
tipo-webm = WebM-Video
tipo-wmv = Windows-Media-Video
tipo-flv = Flash-Video
tipo-mts = AVCHD-Camcordervideo
tipo-m2ts = Blu-ray/AVCHD-Video
tipo-mpg = MPEG-Video
tipo-ts = MPEG-TS-Video
tipo-dxf = DXF-CAD-Zeichnung
tipo-dwg = AutoCAD-Zeichnung
tipo-dwf = DWF-Zeichnung
tipo-skp = SketchUp-Modell
tipo-stl = STL-3D-Modell
tipo-obj = OBJ-3D-Modell
tipo-step = STEP-CAD-Modell
tipo-stp = STEP-CAD-Modell
tipo-igs = IGES-CAD-Modell
tipo-ifc = IFC-BIM-Modell
tipo-cr2 = Canon-RAW-Foto
tipo-cr3 = Canon-RAW-Foto
tipo-nef = Nikon-RAW-Foto
tipo-arw = Sony-RAW-Foto
tipo-dng = DNG-RAW-Foto
tipo-orf = Olympus-RAW-Foto
tipo-rw2 = Panasonic-RAW-Foto
tipo-raf = Fujifilm-RAW-Foto
tipo-pst = Outlook-Postfach
tipo-ost = Outlook-Offlinepostfach
tipo-mbox = MBOX-Postfach
tipo-sqlite = SQLite-Datenbank
tipo-db = Datenbank
tipo-mdb = Access-2003-Datenbank
tipo-accdb = Access-Datenbank
tipo-ttf = TrueType-Schriftart
tipo-otf = OpenType-Schriftart
tipo-woff = Webschriftart

## Arbeit mit einer Datei (App und Befehlszeile)

tipo-nao-reconhecido = Unbekannter Typ
nao-consegui-ler-arquivo = Die Datei konnte nicht gelesen werden: { $erro }
sem-motor = Die Reparatur dieses Dateityps kommt in einer späteren Version.
original-somente-leitura = Original nur zum Lesen geöffnet. Fingerabdruck gespeichert (SHA-256 { $sha }…).
original-intacto = Das Original ist unverändert geblieben (SHA-256 geprüft).
original-sumiu = Das Original liegt nicht mehr unter { $caminho }: Es wurde während der Arbeit gelöscht oder verschoben.
nao-foi-possivel-reparar = Reparatur nicht möglich: { $erro }
relatorio-falhou = Der Bericht konnte nicht gespeichert werden: { $erro }
erro-criar-pasta = der Ordner { $caminho } konnte nicht angelegt werden ({ $erro })
erro-gravar-copia = die reparierte Kopie { $caminho } konnte nicht gespeichert werden ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = der Datenträger ist schreibgeschützt
motivo-sem-espaco = auf dem Datenträger ist kein Platz mehr frei
motivo-sem-permissao = dort fehlt die Schreibberechtigung
motivo-nome-ocupado = dort gibt es unter diesem Namen schon etwas, das kein Ordner ist
motivo-sistema = das System hat den Vorgang abgelehnt (Fehler { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = Die reparierte Kopie kann nicht in { $caminho } gespeichert werden: { $motivo }.
# Der Bericht liegt neben der reparierten Kopie, zum Beispiel: Foto (repariert).jpg - Bericht.txt
nome-relatorio = Bericht
nome-encurtado = Der Name überschritt die Grenze des Dateisystems von 255 Byte und wurde gekürzt: { $nome }

## Protokollschritte (Bericht)

etapa-inicio = Start
etapa-diagnostico = Diagnose
etapa-reparo = Reparatur
etapa-validacao = Prüfung
etapa-fim = Ende
etapa-extracao = Entpacken
