# Tessel Repair — messaggi in italiano (it).
# La lingua di riferimento è pt-BR: ogni id di pt-BR deve esistere anche qui, con le stesse variabili.

## Comune

arquivo = file
sufixo-reparado = riparato
pasta-reparados = Riparati
nada-aproveitavel = nessun contenuto recuperabile
motivo-desconhecido = motivo sconosciuto
reparo-gravado = File riparato salvato in { $caminho }
validacao-ok = Verificato con un lettore indipendente: il file riparato si apre senza errori.
validacao-ok-partes = Verificato con un lettore indipendente: il file si apre e { $n ->
    [one] la sua { $n } parte viene letta
   *[other] tutte le sue { $n } parti vengono lette
} senza errori.
validacao-parcial = Il file riparato si apre; parti lette senza errori: { $ok } su { $total }.
validacao-falhou = Il lettore indipendente non è riuscito ad aprire il risultato: { $motivo }

## Motori

motor-zip = zip / Office moderno
motor-pdf = PDF
motor-ole2 = vecchio Office
motor-wav = audio WAV
motor-mp3 = audio MP3
motor-mp4 = video MP4/MOV
motor-jpeg = foto JPEG
motor-png = immagine PNG
motor-gif = immagine GIF
motor-bmp = immagine BMP
motor-texto = testo e dati

## Zip: riepilogo dalla diagnosi dello zip

zip-bytes-antes = Il file contiene { $n ->
    [one] { $n } byte estraneo
   *[other] { $n } byte estranei
} prima dell’inizio dello zip.
zip-sem-indice = L’indice alla fine del file è sparito (file troncato o parte finale persa).
zip-indice-incompleto = L’indice alla fine del file è incompleto: elementi elencati { $lidas } su { $declaradas }.
zip-final-zerado = La fine del file è azzerata ({ $n } byte).
zip-resumo-saudavel = Il file è integro.
zip-resumo-reparavel = Si può riparare completamente.
zip-resumo-parcial = Si può recuperare una parte del contenuto.
zip-resumo-irrecuperavel = Non c’è contenuto recuperabile.

## Stato delle parti e verdetto

estado-integro = integra
estado-com-erros = con errori
estado-parcial = parziale
estado-perdido = persa
estado-nao-conferido = non verificata
estado-refeito = ricostruita
veredito-saudavel = In buono stato
veredito-reparavel = Riparabile
veredito-parcial = Recupero parziale
veredito-irrecuperavel = Irreparabile
sinal-verde = verde
sinal-amarelo = giallo
sinal-vermelho = rosso

## Errori all’apertura dell’originale

erro-nao-encontrado = file non trovato: { $caminho }
erro-nao-e-arquivo = non è un file: { $caminho }
erro-leitura = errore di lettura: { $erro }
erro-original-mudou = l’originale è cambiato durante il lavoro (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = un altro programma ha accorciato l’originale durante il lavoro: { $caminho }

## Rapporto (.txt)

rel-titulo = TESSEL REPAIR - RAPPORTO DI RIPARAZIONE
rel-original = Originale
rel-tamanho = Dimensione
rel-resultado = Risultato
rel-situacao = Stato
rel-sinal = semaforo { $cor }
rel-partes = Parti
rel-contagem = integre: { $integros }, con errori: { $com_erros }, parziali: { $parciais }, perse: { $perdidos }, non verificate: { $nao_conferidos }, ricostruite: { $refeitos }
rel-recuperado = Recuperato
rel-recuperado-tudo = 100% del contenuto
rel-recuperado-cerca = circa il { $pct }% del contenuto
rel-recuperado-desconhecido = tutto ciò che era ancora nel file (la dimensione originale della parte tagliata è sconosciuta)
rel-errado = COSA NON ANDAVA
rel-partes-titulo = PARTI DEL FILE
rel-passos = PASSO DOPO PASSO

## Motore zip (Word, Excel e PowerPoint moderni, ODF, EPUB, zip)

zip-analisando = Analisi di { $tamanho } di dati.
zip-assinatura-ok = L’inizio del file ha la firma zip (PK).
zip-sem-assinatura = Il file non inizia con la firma zip. L’inizio potrebbe essere danneggiato; cercherò i file interni nel resto.
zip-final-zerado-diario = La fine del file è azzerata ({ $tamanho }, il { $pct }% del file). Di solito significa che il salvataggio o la copia si è interrotto prima di finire.
zip-indice-ok = L’indice alla fine dello zip è integro ed elenca { $n } file.
zip-indice-danificado = L’indice alla fine dello zip esiste, ma è danneggiato: elenca { $declaradas } file e sono riuscito a leggerne solo { $lidas }.
zip-indice-ausente = L’indice alla fine dello zip non è stato trovato. Per questo Windows e altri programmi dicono che il file è danneggiato. Troverò ogni file interno tramite la sua intestazione.
zip-prefixo = Ci sono { $tamanho } di dati prima dello zip vero e proprio.
zip-varredura = { $n ->
    [one] La scansione ha trovato { $n } intestazione di file interno.
   *[other] La scansione ha trovato { $n } intestazioni di file interni.
}
zip-obs-alem-do-fim = l’indice punta oltre la fine del file (tratto perso)
zip-pelo-indice = { $n ->
    [one] Ho usato l’indice per trovare { $n } altro file la cui intestazione era danneggiata.
   *[other] Ho usato l’indice per trovare altri { $n } file la cui intestazione era danneggiata.
}
zip-xml-fechado = { $nome }: XML troncato; si possono recuperare { $tamanho } chiudendo i tag rimasti aperti.
zip-obs-xml-fechado = XML chiuso per poterlo aprire
zip-obs-xml-inutil = il tratto recuperato non contiene XML utilizzabile
zip-e-office = Dal contenuto, è un documento di Office moderno (Word, Excel o PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: rimanda a { $n } parte andata persa. Toglierò quel riferimento, altrimenti Office segnala contenuto illeggibile.
   *[other] { $nome }: rimanda a { $n } parti andate perse. Toglierò quei riferimenti, altrimenti Office segnala contenuto illeggibile.
}
zip-obs-referencias = { $n ->
    [one] { $n } riferimento a una parte persa rimosso
   *[other] { $n } riferimenti a parti perse rimossi
}
zip-peca-workbook = il sommario della cartella di lavoro, che elenca i fogli
zip-peca-content-types = la mappa dei tipi del documento
zip-peca-rels = il collegamento al contenuto principale
zip-refazer-peca = Manca o è danneggiato { $nome } ({ $descricao }). Senza di esso Office rifiuta il file; lo ricostruirò.
zip-obs-refeito = ricostruito dalle parti trovate ({ $descricao })
zip-concl-saudavel = Lo zip è integro: { $total ->
    [one] { $total } file interno, verificato.
   *[other] { $total } file interni, tutti verificati.
}
zip-concl-reparavel = Si può riparare completamente (file integri: { $integros } su { $total }); va ricostruita solo la struttura.
zip-concl-parcial = Recupero parziale — integri: { $integros }, con errori: { $com_erros }, parziali: { $parciais }, persi: { $perdidos } (circa il { $pct }% dei dati).
zip-concl-irrecuperavel = Non ho trovato alcun contenuto recuperabile in questo file.
zip-obs-trecho-sumiu = i dati si trovavano in un tratto che non esiste più
zip-obs-senha = protetto da password: copiato così com’è, senza verifica
zip-obs-compressao = compressione { $metodo } non ancora supportata: copiato così com’è
zip-obs-sem-crc = nessun CRC da verificare
zip-obs-crc-diferente = letto fino in fondo, ma il contenuto non corrisponde all’originale (CRC diverso)
zip-obs-acaba-no-comeco = i dati finiscono subito all’inizio
zip-obs-cortado = il file è stato troncato a metà di questo elemento; ho recuperato la parte iniziale
zip-obs-ilegivel = i dati diventano illeggibili a metà ({ $erro }); ho recuperato ciò che c’era prima
zip-gravando = Scrittura del file riparato in { $caminho }
zip-item-perdido = { $nome }: perso, resta escluso ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } recuperati — { $obs }.
zip-validacao-ok = Verificato con un lettore indipendente: lo zip si apre e { $total ->
    [one] il suo { $total } file interno viene letto senza errori.
   *[other] tutti i suoi { $total } file interni vengono letti senza errori.
}
zip-validacao-parcial = Lo zip si apre; file interni letti senza errori: { $ok } su { $total }; gli altri non si sono potuti leggere per intero.
zip-validacao-falhou = Il file scritto non si è aperto nel lettore indipendente: { $erro }
deflate-parou = il flusso deflate ha smesso di avanzare
deflate-invalido = deflate non valido: { $erro }
tamanho-desconhecido = dimensione sconosciuta

## Motore PDF

## Motore del vecchio Office (doc, xls, ppt, msg)

ole2-planilha-padrao = Foglio{ $n }
ole2-obs-setor-livre = la catena punta a un settore segnato come libero
ole2-obs-voltas = la catena gira in tondo (settore ripetuto)
ole2-obs-setor-fora = il settore { $setor } è fuori dalla tabella
ole2-obs-sequencia = { $problema }; letto in sequenza dal primo settore (alcuni tratti potrebbero essere scambiati)
ole2-obs-corrente-curta = catena troppo corta
ole2-obs-acaba-antes = il file finisce prima: { $lido } di { $total }
ole2-obs-fora-do-arquivo = parte dei dati era fuori dal file
ole2-examinando = Esamino il documento di Office vecchio ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = Non sono riuscito a montare il nuovo contenitore: { $erro }
ole2-concl-nada = Il documento non ha alcun contenuto recuperabile.
ole2-concl-saudavel = Il documento è integro: { $total } parti interne, tutte verificate.
ole2-concl-reparavel = Si può riparare del tutto: il contenuto è intero, va rifatta solo la struttura.
ole2-concl-parcial = Recupero parziale: { $integras } parti intere, { $com_erros } con possibili errori, { $parciais } incomplete e { $perdidas } perse.
ole2-pequeno = Il file è troppo piccolo per essere un documento di Office vecchio.
ole2-assinatura = La firma all’inizio del file è danneggiata. Proverò a leggerlo comunque.
ole2-setor-invalido = L’intestazione indica una dimensione di settore non valida ({ $valor }); userò 512.
ole2-fat-incompleta = La tabella dei settori (FAT) è incompleta: { $lidas } pezzi su { $total }.
ole2-fat-fora = { $n ->
    [one] { $n } pezzo della tabella dei settori era fuori dal file (file troncato).
   *[other] { $n } pezzi della tabella dei settori erano fuori dal file (file troncato).
}
ole2-cortado = Il file sembra troncato: { $n } settori in uso si trovano oltre la fine.
ole2-diretorio-danificado = La directory interna è danneggiata: { $problema }.
ole2-diretorio-achado = Ho trovato la directory cercando in tutto il file.
ole2-diretorio-sumiu = La directory interna è sparita: non si può sapere dove inizia ogni parte del documento.
ole2-diretorio-lido = Directory letta: { $n } voci.
ole2-mini-danificado = Il blocco delle parti piccole è danneggiato: { $problema }.
ole2-minifat-danificada = La tabella delle parti piccole è danneggiata: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } parte era staccata dall’albero della directory; è stata recuperata.
   *[other] { $n } parti erano staccate dall’albero della directory; sono state recuperate.
}
ole2-obs-sem-dados = nessun dato
ole2-sem-1table = Manca la tabella di Word (1Table): Word potrebbe non aprirlo, ma il testo si può salvare.
ole2-sem-current-user = Manca la parte "Current User" di PowerPoint.
ole2-tipo-word = documento di Word
ole2-tipo-excel = foglio di calcolo di Excel
ole2-tipo-powerpoint = presentazione di PowerPoint
ole2-tipo-outlook = messaggio di Outlook
ole2-tipo-documento = documento
ole2-reconhecido = Contenuto riconosciuto: { $tipo }.
ole2-parte-planilha = Foglio "{ $nome }"
ole2-obs-celulas = { $n } celle salvate (valori, senza formattazione né formule)
ole2-concl-xlsx = La struttura del foglio di calcolo è andata persa, ma { $celulas } celle di { $planilhas ->
    [one] { $planilhas } foglio sono state salvate
   *[other] { $planilhas } fogli sono state salvate
} in un nuovo foglio di calcolo (.xlsx), senza formattazione.
ole2-sufixo-dados = dati recuperati
ole2-sufixo-texto = testo recuperato
ole2-parte-texto = Testo del documento
ole2-obs-paragrafos = { $n } paragrafi salvati, senza formattazione né immagini
ole2-concl-docx = La struttura del documento è andata persa, ma il testo ({ $n } paragrafi) è stato salvato in un nuovo documento (.docx), senza formattazione.
ole2-concl-nada-texto = In questo documento non restano né struttura né testo leggibile.
ole2-obs-trechos = { $n } tratti di testo salvati, senza formattazione
ole2-concl-txt = La struttura del documento è andata persa, ma i tratti di testo leggibili sono stati salvati in un file .txt.
ole2-obs-leitura-demais = la directory punta a più dati di quanti il file ne contenga; questa parte è stata esclusa

## Audio e video (comune)

## Motore WAV

## Motore MP3

## Motore MP4/MOV

## Immagini (comune)

## Motore BMP

## Motore GIF

## Motore PNG

## Motore JPEG

## Motore di testo (txt, csv, json, xml, html, rtf...)

## Identificazione del file

ident-vazio = Il file è vuoto (0 byte). Non c’è contenuto da recuperare.
ident-zerado = L’inizio del file è tutto azzerato. Di solito succede quando il file è stato scritto solo a metà o il disco ha perso quel tratto.
ident-outro-tipo = In base al contenuto, questo file è di tipo { $tipo } (.{ $ext }), non quello indicato dall’estensione.

## Famiglie di formati

familia-zip = zip / Office moderno
familia-ole2 = vecchio Office (OLE2)
familia-pdf = PDF
familia-texto = testo e dati
familia-imagem = immagine
familia-audio = audio
familia-video = video
familia-compactado = archivio compresso
familia-cad = CAD e 3D
familia-fotoraw = foto RAW
familia-emailbanco = e-mail e database
familia-fonte = font

## Tipi di file (descrizione di ogni estensione)

tipo-docx = Documento di Word
tipo-docm = Documento di Word con macro
tipo-dotx = Modello di Word
tipo-dotm = Modello di Word con macro
tipo-xlsx = Cartella di lavoro di Excel
tipo-xlsm = Cartella di lavoro di Excel con macro
tipo-xltx = Modello di Excel
tipo-xltm = Modello di Excel con macro
tipo-pptx = Presentazione di PowerPoint
tipo-pptm = Presentazione di PowerPoint con macro
tipo-ppsx = Presentazione di diapositive di PowerPoint
tipo-potx = Modello di PowerPoint
tipo-odt = Documento di testo di LibreOffice
tipo-ods = Foglio di calcolo di LibreOffice
tipo-odp = Presentazione di LibreOffice
tipo-odg = Disegno di LibreOffice
tipo-ott = Modello di testo di LibreOffice
tipo-epub = Libro digitale EPUB
tipo-xps = Documento XPS
tipo-oxps = Documento OpenXPS
tipo-vsdx = Diagramma di Visio
tipo-pages = Documento di Pages (Apple)
tipo-numbers = Foglio di calcolo di Numbers (Apple)
tipo-key = Presentazione di Keynote (Apple)
tipo-3mf = Modello 3D per la stampa
tipo-kmz = Mappa di Google Earth
tipo-cbz = Fumetto
tipo-zip = Archivio compresso ZIP
tipo-jar = Programma Java
tipo-apk = App Android
tipo-ipa = App iOS
tipo-war = Applicazione web Java
tipo-nupkg = Pacchetto NuGet
tipo-rar = Archivio compresso RAR
tipo-7z = Archivio compresso 7-Zip
tipo-tar = Archivio TAR
tipo-gz = Archivio compresso GZIP
tipo-tgz = Archivio TAR compresso
tipo-bz2 = Archivio compresso BZIP2
tipo-xz = Archivio compresso XZ
tipo-cab = Archivio CAB di Windows
tipo-iso = Immagine disco ISO
tipo-doc = Documento di Word 97-2003
tipo-dot = Modello di Word 97-2003
tipo-xls = Cartella di lavoro di Excel 97-2003
tipo-xlt = Modello di Excel 97-2003
tipo-ppt = Presentazione di PowerPoint 97-2003
tipo-pps = Diapositive di PowerPoint 97-2003
tipo-pot = Modello di PowerPoint 97-2003
tipo-msg = Messaggio di Outlook
tipo-vsd = Diagramma di Visio 2003
tipo-pub = Pubblicazione di Publisher
tipo-mpp = Progetto di MS Project
tipo-pdf = Documento PDF
tipo-ai = Grafica di Illustrator
tipo-txt = Testo semplice
tipo-rtf = Testo formattato RTF
tipo-csv = Tabella CSV
tipo-tsv = Tabella TSV
tipo-html = Pagina web
tipo-htm = Pagina web
tipo-xml = Dati XML
tipo-json = Dati JSON
tipo-md = Testo Markdown
tipo-sql = Script SQL
tipo-log = Registro eventi
tipo-ini = Configurazione INI
tipo-eml = E-mail
tipo-ics = Evento di calendario
tipo-vcf = Contatto vCard
tipo-srt = Sottotitoli
tipo-jpg = Foto JPEG
tipo-jpeg = Foto JPEG
tipo-png = Immagine PNG
tipo-gif = Immagine GIF
tipo-bmp = Immagine BMP
tipo-tif = Immagine TIFF
tipo-tiff = Immagine TIFF
tipo-webp = Immagine WebP
tipo-heic = Foto HEIC (iPhone)
tipo-heif = Foto HEIF
tipo-psd = Immagine di Photoshop
tipo-ico = Icona
tipo-svg = Immagine vettoriale SVG
tipo-mp3 = Musica MP3
tipo-wav = Audio WAV
tipo-flac = Audio FLAC
tipo-aac = Audio AAC
tipo-m4a = Audio M4A
tipo-ogg = Audio OGG
tipo-opus = Audio Opus
tipo-wma = Audio Windows Media
tipo-aiff = Audio AIFF
tipo-amr = Registrazione vocale AMR
tipo-mid = Musica MIDI
tipo-mp4 = Video MP4
tipo-mov = Video QuickTime (iPhone)
tipo-m4v = Video M4V
tipo-3gp = Video da cellulare 3GP
tipo-avi = Video AVI
tipo-mkv = Video Matroska
tipo-webm = Video WebM
tipo-wmv = Video Windows Media
tipo-flv = Video Flash
tipo-mts = Video da videocamera AVCHD
tipo-m2ts = Video Blu-ray/AVCHD
tipo-mpg = Video MPEG
tipo-ts = Video MPEG-TS
tipo-dxf = Disegno CAD DXF
tipo-dwg = Disegno di AutoCAD
tipo-dwf = Disegno DWF
tipo-skp = Modello di SketchUp
tipo-stl = Modello 3D STL
tipo-obj = Modello 3D OBJ
tipo-step = Modello CAD STEP
tipo-stp = Modello CAD STEP
tipo-igs = Modello CAD IGES
tipo-ifc = Modello BIM IFC
tipo-cr2 = Foto RAW Canon
tipo-cr3 = Foto RAW Canon
tipo-nef = Foto RAW Nikon
tipo-arw = Foto RAW Sony
tipo-dng = Foto RAW DNG
tipo-orf = Foto RAW Olympus
tipo-rw2 = Foto RAW Panasonic
tipo-raf = Foto RAW Fujifilm
tipo-pst = Casella di posta di Outlook
tipo-ost = Casella di posta offline di Outlook
tipo-mbox = Casella di posta MBOX
tipo-sqlite = Database SQLite
tipo-db = Database
tipo-mdb = Database di Access 2003
tipo-accdb = Database di Access
tipo-ttf = Font TrueType
tipo-otf = Font OpenType
tipo-woff = Font web

## Lavoro su un file (app e riga di comando)

tipo-nao-reconhecido = Tipo non riconosciuto
nao-consegui-ler-arquivo = Impossibile leggere il file: { $erro }
sem-motor = La riparazione di questo tipo di file arriverà in una prossima versione.
original-somente-leitura = Originale aperto in sola lettura. Impronta digitale salvata (SHA-256 { $sha }…).
original-intacto = L’originale è rimasto esattamente identico (SHA-256 verificato).
nao-foi-possivel-reparar = Impossibile riparare: { $erro }
relatorio-falhou = Impossibile salvare il rapporto: { $erro }
# Il rapporto si trova accanto alla copia riparata, per esempio: foto (riparato).jpg - rapporto.txt
nome-relatorio = rapporto

## Fasi del registro (rapporto)

etapa-inicio = inizio
etapa-diagnostico = diagnosi
etapa-reparo = riparazione
etapa-validacao = verifica
etapa-fim = fine
etapa-extracao = estrazione
