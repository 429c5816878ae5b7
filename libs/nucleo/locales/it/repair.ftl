# Tessel Repair — messaggi in italiano (it).
# La lingua di riferimento è pt-BR: ogni id di pt-BR deve esistere anche qui, con le stesse variabili.

## Comune

arquivo = file
sufixo-reparado = riparato
pasta-reparados = Riparati
nada-aproveitavel = nessun contenuto recuperabile
nada-aproveitavel-motivo = nessun contenuto recuperabile. { $motivo }
motivo-desconhecido = motivo sconosciuto
reparo-gravado = File riparato salvato in { $caminho }
validacao-ok = Verificato con un lettore indipendente: il file riparato si apre senza errori.
validacao-ok-partes = Verificato con un lettore indipendente: il file si apre e { $n ->
    [one] la sua { $n } parte viene letta
   *[other] tutte le sue { $n } parti vengono lette
} senza errori.
validacao-parcial = Il file riparato si apre; parti lette senza errori: { $ok } su { $total }.
validacao-falhou = Il lettore indipendente non è riuscito ad aprire il risultato: { $motivo }
val-achado-nao-abre = La copia riparata non si apre nel lettore indipendente: { $motivo }
val-achado-erro = Il lettore indipendente apre la copia riparata, ma segnala un errore: { $motivo }
val-achado-partes = Il lettore indipendente legge senza errori solo { $ok } parti su { $total } della copia riparata.
val-achado-nada-lido = Il lettore indipendente apre la copia riparata, ma non ne legge nessuna parte.
val-achado-medida = Il lettore indipendente legge per intero solo una parte del contenuto che il file dichiara nella copia riparata.
val-concl-nao-confirmado = Recupero parziale: il lettore indipendente non conferma che la copia riparata sia completa.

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
erro-caminho-longo = percorso troppo lungo per il sistema: { $caminho }
erro-leitura-arquivo = errore di lettura in { $caminho }: { $erro }

## Rapporto (.txt)

rel-titulo = TESSEL REPAIR - RAPPORTO DI RIPARAZIONE
rel-original = Originale
rel-tamanho = Dimensione
rel-resultado = Risultato
rel-situacao = Stato
rel-sinal = semaforo { $cor }
rel-situacao-nao-abre = { $situacao }; la copia non si apre nel lettore indipendente
rel-situacao-erro = { $situacao }; il lettore indipendente segnala un errore nella copia
rel-situacao-partes = { $situacao }; il lettore indipendente ha letto senza errori solo { $ok } parti su { $total } della copia
rel-situacao-nada-lido = { $situacao }; il lettore indipendente non ha letto nessuna parte della copia
rel-partes = Parti
rel-contagem = integre: { $integros }, con errori: { $com_erros }, parziali: { $parciais }, perse: { $perdidos }, non verificate: { $nao_conferidos }, ricostruite: { $refeitos }
rel-recuperado = Recuperato
rel-recuperado-tudo = 100% del contenuto
rel-recuperado-cerca = circa il { $pct }% del contenuto
rel-recuperado-desconhecido = tutto ciò che era ancora nel file (la dimensione originale della parte tagliata è sconosciuta)
rel-errado = COSA NON ANDAVA
rel-partes-titulo = PARTI DEL FILE
rel-passos = PASSO DOPO PASSO
resumo-nome = riepilogo della riparazione
resumo-titulo = TESSEL REPAIR - RIEPILOGO DELLA RIPARAZIONE
resumo-arquivos = File indicati: { $n }
resumo-completo = riparato
resumo-parcial = recuperato in parte
resumo-nao-conferido = copia non verificata
resumo-falhou = la riparazione non è riuscita
resumo-sem-conserto = irrecuperabile
resumo-saudavel = integro, lasciato com'è
resumo-sem-motor = tipo non ancora riparabile
resumo-desconhecido = tipo sconosciuto
resumo-copia = copia: { $saida }

## Motore zip (Word, Excel e PowerPoint moderni, ODF, EPUB, zip)

zip-analisando = Analisi di { $tamanho } di dati.
zip-assinatura-ok = L’inizio del file ha la firma zip (PK).
zip-sem-assinatura = Il file non inizia con la firma zip. L’inizio potrebbe essere danneggiato; cercherò i file interni nel resto.
zip-final-zerado-diario = La fine del file è azzerata ({ $tamanho }, il { $pct }% del file). Di solito significa che il salvataggio o la copia si è interrotto prima di finire.
zip-indice-ok = L’indice alla fine dello zip è integro ed elenca { $n } file.
zip-indice-danificado = L’indice alla fine dello zip esiste, ma è danneggiato: elenca { $declaradas } file e sono riuscito a leggerne solo { $lidas }.
zip-indice-ausente = L’indice alla fine dello zip non è stato trovato. Per questo Windows e altri programmi dicono che il file è danneggiato. Troverò ogni file interno tramite la sua intestazione.
zip-prefixo = Ci sono { $tamanho } di dati prima dello zip vero e proprio.
zip-anexo-pacote = Dopo la fine del documento, dal byte { $posicao } in poi, ci sono { $tamanho } di un altro file (un pacchetto { $tipo }). Non fa parte del documento e resta fuori dalla copia.
zip-preenchimento = Dopo la fine dello zip ci sono { $tamanho } di zeri che completano soltanto l’ultimo blocco del disco; non è un danno.
zip-estranhos = In un tratto danneggiato ci sono dati di un altro file (un pacchetto { $tipo }; file interni trovati: { $n }). Non fanno parte del documento e restano fuori dalla copia.
zip-sem-nome = file { $n } dell’indice (nome illeggibile)
zip-obs-sem-nome = l’indice conta questo file, ma né l’indice né la scansione l’hanno trovato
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
zip-peca-mimetype = il tipo del documento, che sta all'inizio del file
zip-peca-manifesto = l'elenco delle parti del documento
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
zip-principal-perdido = { $nome } è andato perso: è la parte che contiene il contenuto del documento, quindi la copia ne è priva.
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
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = il pacchetto conserva il nome di questo file due volte e una delle copie è danneggiata; l’altra dice «{ $nome }»
zip-validacao-ok = Verificato con un lettore indipendente: lo zip si apre e { $total ->
    [one] il suo { $total } file interno viene letto senza errori.
   *[other] tutti i suoi { $total } file interni vengono letti senza errori.
}
zip-validacao-parcial = Lo zip si apre; file interni letti senza errori: { $ok } su { $total }; gli altri non si sono potuti leggere per intero.
zip-validacao-falhou = Il file scritto non si è aperto nel lettore indipendente: { $erro }
deflate-parou = il flusso deflate ha smesso di avanzare
deflate-invalido = deflate non valido: { $erro }
deflate-erro-distancia = una ripetizione punta a prima dell’inizio dei dati
deflate-erro-bloco-guardado = la lunghezza di un blocco non compresso è danneggiata
deflate-erro-tipo-bloco = un blocco compresso ha un tipo che non esiste
deflate-erro-tabela = la tabella dei codici di un blocco è danneggiata
deflate-erro-codigo = c’è un codice che non esiste nella tabella del blocco
deflate-erro-dicionario = i dati chiedono un dizionario che non li accompagna
deflate-erro-generico = i dati compressi sono danneggiati
tamanho-desconhecido = dimensione sconosciuta
zip-obs-dados-de-outro = i dati di questo file stanno dentro quelli di un altro file del pacchetto; non copiato
zip-sobrepostos = { $n ->
    [one] { $n } file interno punta ai dati di un altro; non è stato copiato, perché la copia non cresca senza fine.
   *[other] { $n } file interni puntano ai dati di altri; non sono stati copiati, perché la copia non cresca senza fine.
}
zip-bomba = Il pacchetto si espande ben oltre ciò che un file di queste dimensioni può contenere (una bomba di compressione); mi sono fermato senza scrivere la copia.

## Motore PDF

pdf-examinando = Esame del PDF ({ $tamanho }).
pdf-cabecalho = Intestazione PDF versione { $versao } trovata.
pdf-bytes-antes = Ci sono { $n } byte estranei prima dell'inizio del PDF.
pdf-sem-cabecalho = L'intestazione "%PDF" è sparita. Cercherò comunque gli oggetti.
pdf-varredura = Scansione: { $n } oggetti trovati nel file, { $problemas } con problemi.
pdf-criptografado = Il PDF è protetto (cifrato). I dati verranno mantenuti così come sono, senza decomprimerli.
pdf-objeto-problema = Oggetto { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = Non ho trovato nessun oggetto PDF utilizzabile in questo file.
pdf-sem-paginas = Ho trovato oggetti sparsi, ma nessuna pagina. Non si può ricomporre un PDF.
pdf-pagina = Pagina { $n }
pdf-concl-nenhuma = Il PDF non ha nessuna pagina recuperabile.
pdf-concl-saudavel = { $total ->
    [one] Il PDF è sano: { $total } pagina, struttura verificata.
   *[other] Il PDF è sano: { $total } pagine, struttura verificata.
}
pdf-concl-reparavel = { $total ->
    [one] Si può riparare del tutto: { $total } pagina è integra, va rifatta solo la struttura.
   *[other] Si può riparare del tutto: le { $total } pagine sono integre, va rifatta solo la struttura.
}
pdf-concl-parcial = Recupero parziale: { $integras } pagine integre su { $total }, { $parciais } con parti mancanti e { $perdidas } perse.
pdf-sem-startxref = La fine del PDF è sparita (manca "startxref"): il file è stato tagliato o il salvataggio non è terminato.
pdf-sem-eof = Manca il segno di fine "%%EOF".
pdf-xref-ilegivel = La posizione della tabella alla fine del PDF è illeggibile.
pdf-xref-fora = La tabella delle posizioni non è dove dice il PDF (byte { $pos }).
pdf-xref-errada = La tabella delle posizioni è sbagliata: { $erradas } oggetti su { $total } non sono dove essa dice.
pdf-xref-ok = Tabella delle posizioni verificata: { $n } oggetti al posto giusto.
pdf-obs-fluxo-cortado = flusso tagliato: { $salvos } salvati su { $total }
pdf-obs-dicionario = dizionario illeggibile
pdf-obs-dicionario-resgatado = dizionario danneggiato: è stato tenuto ciò che si legge ancora
pdf-obs-fluxo-sobreposto = flusso con altri dati scritti nel mezzo: è stato tenuto ciò che si legge ancora
pdf-obs-valor-ilegivel = valore illeggibile
pdf-obs-objeto-cortado = oggetto tagliato a metà
pdf-pacote-nao-suportado = Pacchetto di oggetti { NUMBER($num, useGrouping: 0) } con compressione non supportata.
pdf-obs-pacote-cortado = era in un pacchetto compresso che è stato tagliato
pdf-obs-pacote-danificado = era in un pacchetto compresso danneggiato: il suo valore può contenere parti errate
pdf-obs-valor-cortado = valore tagliato dentro il pacchetto
pdf-pacotes = { $pacotes } pacchetti di oggetti compressi aperti: { $n } oggetti.
pdf-catalogo-varredura = Il trailer non punta al catalogo; ho trovato il catalogo con la scansione.
pdf-catalogo-refeito = Il catalogo del PDF era sparito; è stato rifatto.
pdf-arvore-refeita = L'albero delle pagine era rotto; è stato rifatto con le { $n } pagine trovate.
pdf-obs-trocado-vazio = oggetto perso, sostituito da uno vuoto
pdf-buracos = { $n ->
    [one] { $n } oggetto citato nel PDF è sparito (testo, immagine o font); al suo posto c'è un oggetto vuoto.
   *[other] { $n } oggetti citati nel PDF sono spariti (testo, immagini o font); al loro posto ci sono oggetti vuoti.
}
pdf-obs-pagina-sumiu = l'oggetto della pagina è sparito
pdf-obs-conteudo-sumiu = il contenuto della pagina è sparito
pdf-obs-conteudo-parcial = parte del contenuto della pagina è andata persa
pdf-vazio = Il file è vuoto (0 byte): non c'è nessun PDF da recuperare.
pdf-nao-e-pdf = Non sembra un PDF: non ha né l'intestazione "%PDF" né alcun oggetto PDF. Forse è un file di un altro tipo con il nome sbagliato.
pdf-senha = Il PDF è protetto da password: senza di essa il contenuto non si può leggere, verificare né riparare. Aprilo con la password nel programma d'origine e salva una copia non protetta.
pdf-conteudo-danificado = Flussi di contenuto di pagina danneggiati: { $n }. È stato tenuto ciò che in ciascuno si legge ancora.
pdf-conteudo-limite = Pagine con più contenuto del limite di lettura: { $n }. Non sono state verificate.
pdf-obs-conteudo-limite = contenuto oltre il limite di lettura; non verificato
pdf-concl-parcial-limite = Recupero parziale: { $integras } pagine intere su { $total }, { $parciais } con parti mancanti, { $perdidas } perse e { $alem } oltre il limite di lettura, non verificate.
pdf-conferencia-sem-paginas = il lettore ha aperto la copia ma non vi ha trovato nessuna pagina
pdf-conferencia-referencias = la pagina { $n } cita più flussi di contenuto del limite di lettura ({ $limite })
pdf-conferencia-bytes = il contenuto della pagina { $n } supera il limite di lettura una volta decompresso
pdf-outro-documento = Dopo la fine di questo PDF c’è un altro PDF intero attaccato ({ $tamanho }). È un altro file: è stato lasciato fuori dalla copia.
pdf-recursos-danificados = Immagini, caratteri o altri dati usati dalle pagine sono danneggiati: { $n }. È stato tenuto ciò che si legge ancora in ciascuno.
pdf-objetos-alheios = Oggetti di un altro PDF scritti in mezzo a questo: { $n }. Non ne fanno parte e sono stati lasciati fuori.

## Motore del vecchio Office (doc, xls, ppt, msg)

ole2-planilha-padrao = Foglio{ $n }
ole2-obs-setor-livre = la catena punta a un settore segnato come libero
ole2-obs-voltas = la catena gira in tondo (settore ripetuto)
ole2-obs-setor-fora = il settore { NUMBER($setor, useGrouping: 0) } è fuori dalla tabella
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
ole2-obs-continuacao = { $problema }; letto lungo la catena fin dove arriva e poi dai settori successivi (possono esserci tratti scambiati)
ole2-entradas-perdidas = { $n ->
    [one] La directory cita { $n } parte che nessun settore contiene più; è andata persa.
   *[other] La directory cita { $n } parti che nessun settore contiene più; sono andate perse.
}
ole2-parte-entrada = Voce { NUMBER($id, useGrouping: 0) } della directory
ole2-obs-entrada-perdida = nessun settore contiene più questa voce della directory
ole2-nomes-consertados = { $n ->
    [one] { $n } nome di parte era danneggiato ed è stato corretto.
   *[other] { $n } nomi di parti erano danneggiati e sono stati corretti.
}
ole2-sem-principal = Manca la parte principale del documento: il contenitore da solo non ne mostrerebbe nulla, quindi ho cercato il contenuto nei byte del file.
ole2-principal-danificado = La parte principale "{ $nome }" è danneggiata: il contenuto trovato nei byte del file rende più di lei.
ole2-prefixo = Ci sono { $tamanho } di altri dati prima dell'inizio del documento; sono stati lasciati fuori.
ole2-protegido = Il documento è protetto da password: la copia chiede ancora la stessa password.
ole2-concl-protegido = Il documento è protetto da password: senza di essa il contenuto cifrato non può essere né letto né recuperato.
ole2-concl-outro-tipo = Questo file non è un documento Office vecchio: il suo contenuto è di un altro tipo ({ $tipo }).
ole2-concl-nao-conferido = La copia è stata montata, ma il lettore indipendente ne ha letto solo { $ok } parti su { $total }.
ole2-obs-registros = i record del contenuto stesso non stanno insieme: un lettore potrebbe non mostrare il documento
ole2-fat-achada = { $n ->
    [one] Ho trovato { $n } pezzo della tabella dei settori cercando in tutto il file.
   *[other] Ho trovato { $n } pezzi della tabella dei settori cercando in tutto il file.
}
ole2-corte-mini = L'intestazione dice che le parti piccole arrivano fino a { $valor } byte, ma la posizione delle parti mostra il limite di 4096; ho usato 4096.

## Audio e video (comune)

val-sem-trilha-audio = nessuna traccia audio
val-audio-ilegivel = non è stato possibile leggere nessun tratto audio
parte-som = Audio (da 0:00 a { $fim })
audio-concl-parcial = Si possono salvare { $tempo } di audio.

## Motore WAV

wav-examinando = Esame dell’audio WAV ({ $tamanho }).
wav-zerado = Il file è tutto a zero: non c’è audio da recuperare.
wav-riff = L’inizio del file ("RIFF/WAVE") è danneggiato.
wav-tamanho-zerado = La dimensione totale nell’intestazione è a zero (registrazione interrotta).
wav-tamanho-diferente = La dimensione totale nell’intestazione ({ $declarado }) non corrisponde al file ({ $real }).
wav-lixo-entre-blocos = C’erano { $tamanho } di dati estranei tra i blocchi; sono stati saltati.
wav-formato-zerado = Il blocco del formato è a zero; presumo un CD (44,1 kHz, 16 bit, stereo).
wav-formato-estragado = Il blocco del formato è danneggiato (i suoi valori non descrivono alcun suono); presumo un CD (44,1 kHz, 16 bit, stereo).
wav-amostra-corrigida = La dimensione di ogni campione nell’intestazione era sbagliata; corretta.
wav-subformato-corrigido = Il tipo di suono nell’intestazione estesa era danneggiato; corretto.
wav-taxa-corrigida = La frequenza di campionamento e i byte al secondo dell’intestazione non coincidono; il suono è stato letto a { $taxa } Hz.
wav-sem-formato = Il blocco che indica il formato dell’audio è sparito; presumo un CD (44,1 kHz, 16 bit, stereo).
wav-formato = Formato: { $taxa } Hz, { $bits } bit, { $canais ->
    [one] { $canais } canale
   *[other] { $canais } canali
}{ $pcm }.
wav-sem-data = Il marcatore del blocco audio è sparito; l’audio è stato letto dalla fine dell’intestazione.
wav-data-zerado = La dimensione dell’audio nell’intestazione è a zero (registrazione interrotta).
wav-cortado = Il file è stato troncato: l’intestazione promette { $prometido } di audio e ce ne sono { $real }.
wav-sem-som = In questo file non c’è audio registrato.
wav-obs-faltam = mancano circa { $tempo } alla fine
wav-obs-presumido = formato presunto: se l’audio risulta accelerato o gracchiante, l’originale era diverso
wav-concl-saudavel = L’audio è sano: { $tempo } di audio.
wav-concl-reparavel = Si può riparare del tutto: { $tempo } di audio, va rifatta solo l’intestazione.
wav-sete-bits = Tutti i byte del suono hanno perso il bit più alto (trasferimento a 7 bit): ogni campione è distorto e non si può ripristinare.
wav-crlf = Il suono è passato per una copia in modalità testo, che ha cambiato ogni LF in CR LF: da { $tempo } in poi i campioni sono spostati e distorti.
wav-obs-sete-bits = tutti i campioni hanno perso il bit più alto
wav-concl-sete-bits = La copia contiene { $tempo } di suono, ma tutto distorto (trasferimento a 7 bit): niente è com’era.
validacao-som-ok = Verificato con un lettore indipendente: i { $tempo } di suono si decodificano senza errori.
validacao-som-parcial = Il file riparato si apre; { $ok } su { $total } di suono si decodificano senza errori.
parte-som-trecho = Audio (da { $inicio } a { $fim })
obs-quadros = { $n ->
    [one] { $n } frame
   *[other] { $n } frame
}

## Motore MP3

mp3-examinando = Esame della musica MP3 ({ $tamanho }).
mp3-etiqueta-ok = Etichetta con titolo, artista e copertina intatta ({ $tamanho }).
mp3-etiqueta-ruim = L’etichetta all’inizio (titolo, artista, copertina) è danneggiata e disturba i lettori; verrà rimossa.
mp3-nada = Non ho trovato nessun tratto di audio MP3 in questo file.
mp3-concl-so-etiquetas = Il file contiene solo etichette (titolo, artista, copertina), senza alcun audio MP3.
mp3-concl-camada-reservada = I frame audio di questo file dichiarano nell'intestazione un layer MPEG riservato (un valore che non esiste): nessun lettore può decodificarli e non si può sapere quale fosse il layer giusto.
mp3-lixo-antes = C’erano { $tamanho } di dati estranei prima dell’inizio della musica.
mp3-comeco-zerado = L’inizio del file è azzerato ({ $tamanho }) dove c’era suono: si sono persi circa { $tempo } dall’inizio.
mp3-preenchimento = Dopo l’ultimo frame c’erano { $tamanho } di zeri (riempimento, non suono); rimossi.
mp3-formato = MPEG { $versao } layer { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Tratto danneggiato a { $tempo }: l’audio salta quel pezzo e prosegue.
mp3-lixo-fora = { $tamanho } di dati danneggiati resteranno fuori.
mp3-parte-estragados = Tratti danneggiati
mp3-parte-danificados = Frame danneggiati (tenuti così come sono)
mp3-obs-sem-som = nessun audio recuperabile
mp3-parte-fim = Fine tagliata del suono
mp3-obs-fim-desconhecido = niente nel file dice quanto durava il suono
mp3-cortado = Il file finisce a metà di un frame (copia o download interrotto); la fine potrebbe mancare.
mp3-concl-saudavel = La musica è sana: { $tempo } di audio.
mp3-concl-reparavel = Si può riparare del tutto: { $tempo } di audio.
mp3-concl-parcial-trechos = Si possono salvare { $tempo } di audio; i tratti danneggiati restano fuori.
mp3-concl-parcial-final = Si possono salvare { $tempo } di audio; la fine del file è stata tagliata.
mp3-duracao-corrigida = La durata registrata nel file era sbagliata (il lettore mostrerebbe un tempo errato); corretta.

## Motore MP4/MOV

mp4-lixo-entre = C'erano { $tamanho } di dati estranei tra le parti del video; sono stati rimossi.
mp4-offsets-deslocados = Gli indirizzi dei campioni contano dal vero inizio del video, { $tamanho } più avanti; sono stati corretti nella copia.
mp4-amostras-danificadas = La traccia { $nome } ha { $n } fotogrammi con i dati danneggiati (azzerati o sovrascritti); sono stati copiati così come sono e si vedranno o sentiranno con difetti.
mp4-obs-danificadas = fotogrammi danneggiati: { $ruins } su { $total }
mp4-concl-danificado = Si possono salvare { $tempo } di video, ma alcuni fotogrammi sono danneggiati e si vedranno o sentiranno con difetti.
mp4-lixo-fim = La fine del file contiene { $tamanho } di dati estranei; sono stati rimossi.
mp4-outro-arquivo = Dopo il video c'è un altro file ({ $tamanho }), attaccato alla sua fine; non fa parte del video ed è stato escluso.
mp4-mdat-corrigido = La dimensione della scatola dei dati del video era sbagliata (registrazione interrotta); corretta.
mp4-trilha-video = Video
mp4-trilha-som = Audio
mp4-trilha-legenda = Sottotitoli
mp4-trilha-dados = Dati
mp4-examinando = Esamino il video ({ $tamanho }).
mp4-sem-mdat = Non ho trovato i dati del video (scatola "mdat") in questo file.
mp4-moov-cortado = L'indice del video (scatola "moov", che sta alla fine) è stato tagliato.
mp4-moov-sumiu = L'indice del video (scatola "moov") è sparito. Succede quando la registrazione si interrompe (batteria, scheda piena, telefono spento).
mp4-parte-dados = Dati del video e dell'audio
mp4-obs-sem-indice = i fotogrammi sono nel file, ma senza l'indice non si sa dove inizia ciascuno
mp4-concl-sem-indice = I dati del video ci sono, ma l'indice è sparito. Per rifarlo serve un video di riferimento registrato con lo stesso apparecchio e le stesse impostazioni; questa funzione arriverà in una prossima versione.
mp4-moov-ilegivel = L'indice del video è illeggibile.
mp4-obs-tabela-ilegivel = tabella dei fotogrammi illeggibile; copiata così com'è
mp4-parte-trilha = { $nome } (da 0:00 a { $fim })
mp4-obs-quadros-faltam = { $boas } di { $total } fotogrammi; mancano { $tempo } della fine
mp4-cortado = Il file è stato tagliato: parte dei fotogrammi elencati dall'indice non è nel file.
mp4-tabelas-incoerentes = Le tabelle dei fotogrammi della traccia { $nome } non concordano tra loro (un conteggio promette più di quanto la tabella contenga); sono state rifatte solo con i fotogrammi che descrivono.
mp4-tabelas-desencontradas = Le tabelle dei fotogrammi della traccia { $nome } non concordano tra loro: non si può sapere dove si trovi ogni fotogramma, e la traccia è stata copiata così com'è.
mp4-concl-saudavel = Il video è integro: { $tempo } di durata.
mp4-concl-reparavel = Si può riparare del tutto: { $tempo } di video.
mp4-concl-parcial = Si possono salvare { $tempo } di video, fino al punto in cui il file è stato tagliato.
mp4-concl-parcial-trilha = Si possono salvare { $tempo } di video; l'indice di una traccia è danneggiato e quella traccia è stata copiata così com'è, senza verifica.
mp4-parte-fragmentos = { $n ->
    [one] { $n } frammento di video
   *[other] { $n } frammenti di video
}
mp4-fragmento-cortado = L'ultimo frammento del video è stato tagliato e resta fuori (alcuni secondi della fine).
mp4-fragmento-aparado = L’ultimo frammento del video era tagliato; sono stati tenuti i { $boas } fotogrammi su { $total } che sono interi nel file.
mp4-parte-ultimo = Ultimo frammento
mp4-obs-cortado = tagliato
mp4-concl-frag-saudavel = Il video è integro: { $n } frammenti.
mp4-concl-frag-nada = Nessun frammento del video è intero.
mp4-concl-nada-lido = Nessun tratto del video è leggibile: non c'è nulla da salvare.
mp4-concl-frag-parcial = { $n ->
    [one] Si può salvare { $n } frammento di video.
   *[other] Si possono salvare { $n } frammenti di video.
}
val-mp4-sem-moov = l'indice del video non è stato trovato nel risultato
val-mp4-moov-ilegivel = l'indice del video è diventato illeggibile
val-mp4-sem-quadros = il video non ha nessun fotogramma
mp4-validacao-ok = Verificato con un lettore indipendente: il file si apre e tutti i suoi frame ({ $n }) si decodificano senza errori.
mp4-validacao-parcial = Il file riparato si apre; { $ok } frame su { $total } si decodificano senza errori.

## Immagini (comune)

val-imagem-sem-pixels = l’immagine non ha pixel
val-jpeg-linhas-alem-dos-dados = la foto dichiara { $total } righe, più di quante i suoi dati possano contenerne; sono state lette solo le prime { $linhas }
dimensoes = { $largura } x { $altura } pixel
parte-imagem = Immagine ({ $dims })
obs-linhas = { $linhas } di { $total } righe
imagem-concl-saudavel = L’immagine è sana ({ $dims }).
imagem-concl-reparavel = L’immagine si può riparare del tutto ({ $dims }).
imagem-curta = Il file contiene solo { $tamanho }: troppo poco per contenere un'immagine, quindi non c'è nulla da recuperare.

## Motore BMP

bmp-examinando = Esame dell’immagine BMP ({ $tamanho }).
bmp-cabecalho = L’intestazione dell’immagine BMP è danneggiata.
bmp-assinatura = La firma "BM" iniziale era danneggiata; corretta.
bmp-posicao = La posizione dei pixel nell’intestazione era sbagliata; corretta.
bmp-cortada = L’immagine è stata troncata: { $linhas } di { $total } righe sono nel file; il resto rimane nero.
bmp-tamanho = La dimensione del file nell’intestazione era sbagliata; corretta.
bmp-planos = Il numero di piani di colore nell’intestazione era sbagliato; corretto.
bmp-rle-estragado = I dati compressi dell’immagine sono danneggiati (una sequenza va oltre la fine della riga): i pixel successivi vanno persi.
bmp-rle-incompleto = I dati compressi dell’immagine sono danneggiati o troncati: si sono potute leggere solo { $linhas } di { $total } righe; il resto prende il primo colore della tavolozza.
bmp-cores-demais = L’intestazione dice che l’immagine usa { $cores } colori, più di quanti ne permettano { $bits } bit per pixel; corretto.
bmp-embutida = L’immagine BMP contiene una foto JPEG o PNG che nessun lettore qui decodifica; è stata copiata così com’è, senza verifica.
bmp-concl-embutida = Il file si può salvare così com’è, ma non è stato possibile verificare l’immagine ({ $dims }).
bmp-concl-parcial = Si può salvare la parte dell’immagine che è nel file ({ $dims }).
bmp-dimensoes-invalidas = L'intestazione dell'immagine BMP dice che misura { $largura } x { $altura } pixel, dimensioni impossibili; senza le dimensioni giuste l'immagine non si può disegnare.
bmp-compressao-invalida = L'intestazione dell'immagine BMP indica un tipo di compressione che non esiste ({ NUMBER($codigo, useGrouping: 0) }); senza di esso i pixel non si possono leggere.
bmp-bits-invalidos = L'intestazione dell'immagine BMP indica { $bits } bit per pixel, un valore che non esiste; senza di esso i pixel non si possono leggere.
bmp-rle-bits = L'intestazione dell'immagine BMP indica una compressione a sequenze con { $bits } bit per pixel, una combinazione che nessun programma legge; senza di essa i pixel non si possono leggere.
bmp-bits-sem-leitor = L'intestazione dell'immagine BMP indica { $bits } bit per pixel, un formato raro che i programmi di immagini non leggono; non è possibile verificare i pixel.
bmp-altura-impossivel = L'intestazione dice che l'immagine ha { $total } righe, ma il file non contiene dati nemmeno per una riga intera: è l'intestazione a essere danneggiata, e non resta nulla da mostrare.
bmp-altura-corrigida = L'intestazione diceva che l'immagine ha { $total } righe, ma il file ne contiene solo { $linhas }: era l'intestazione a essere danneggiata, e l'altezza è stata corretta.
bmp-crlf = L’immagine è passata per un trasferimento in modalità testo, che ha messo un byte in più prima di ogni a capo e ha spostato i pixel; i { $tamanho } inseriti sono stati tolti.
bmp-zeros-fim = Sono stati tolti { $tamanho } di zeri dopo la fine dell’immagine (riempimento lasciato dal disco o dalla copia).
bmp-outro-arquivo = Dopo la fine dell’immagine ci sono { $tamanho } di un altro file, che non ne fa parte; sono stati lasciati fuori.
bmp-bytes-inseridos = Il file ha { $tamanho } in più di quanto dichiara l’intestazione: sono stati inseriti byte in un punto, e i pixel dopo di esso risultano spostati.
bmp-obs-deslocados = pixel spostati dopo un punto sconosciuto

## Motore GIF

gif-examinando = Esame dell’immagine GIF ({ $tamanho }).
gif-comeco = L’inizio dell’immagine GIF è danneggiato.
gif-lixo-antes = C’erano { $tamanho } di dati estranei prima dell’inizio dell’immagine GIF; sono stati lasciati fuori.
gif-parte-quadros = { $n ->
    [one] { $n } fotogramma intero ({ $dims })
   *[other] { $n } fotogrammi interi ({ $dims })
}
gif-parte-ultimo = Ultimo fotogramma
gif-obs-cortado = troncato: si vede solo la parte superiore
gif-lixo = Ci sono dati estranei dopo l’ultimo fotogramma; sono stati rimossi.
gif-sem-fim = L’immagine è stata troncata e ha perso il segno di fine.
gif-concl-nada = Non si è potuto salvare nessun fotogramma dell’immagine.
gif-concl-saudavel = { $n ->
    [one] L’immagine è sana ({ $dims }, { $n } fotogramma).
   *[other] L’immagine è sana ({ $dims }, { $n } fotogrammi).
}
gif-concl-reparavel = { $n ->
    [one] Si può riparare del tutto ({ $dims }, { $n } fotogramma).
   *[other] Si può riparare del tutto ({ $dims }, { $n } fotogrammi).
}
gif-concl-parcial = { $n ->
    [one] Si può salvare { $n } fotogramma intero e parte dell’ultimo.
   *[other] Si possono salvare { $n } fotogrammi interi e parte dell’ultimo.
}
gif-quadro-descartado = L’ultimo fotogramma è stato troncato troppo presto per essere salvato ed è stato escluso.
gif-parte-estragados = Fotogrammi con dati danneggiati: { $n }
gif-obs-estragados = salvati fin dove si potevano leggere; il resto resta vuoto
gif-quadros-estragados = I dati di alcuni fotogrammi sono danneggiati a metà (fotogrammi: { $n }); ognuno è stato salvato fin dove si poteva leggere e il resto è rimasto vuoto.
gif-quadros-perdidos = Alcuni fotogrammi sono danneggiati fin dall'inizio e sono stati esclusi (fotogrammi: { $n }).
gif-concl-estragados = L'immagine si può salvare, ma non per intero (fotogrammi interi: { $n }; fotogrammi danneggiati: { $estragados }).
gif-quadros-nao-conferidos = Fotogrammi grandi e molto compressi non sono stati decodificati in questo esame (fotogrammi: { $n }); la verifica della riparazione li legge per intero.
gif-tela-vazia = L'immagine dichiara uno schermo senza larghezza o senza altezza: nessun programma ne mostra i fotogrammi.
gif-concl-tela-vazia = I fotogrammi sono stati salvati (fotogrammi: { $n }), ma lo schermo dell'immagine non ha dimensioni e i programmi non la mostrano.
gif-tela-refeita = L’inizio dell’immagine (la dimensione dello schermo e la tavolozza generale) era azzerato; lo schermo è stato rifatto con { $dims } a partire dai fotogrammi, che hanno tavolozze proprie.
gif-tela-refeita-cinza = L’inizio dell’immagine (la dimensione dello schermo e la tavolozza generale) era azzerato; lo schermo è stato rifatto con { $dims } a partire dai fotogrammi, e quelli senza tavolozza propria restano in toni di grigio.
gif-concl-tela-refeita = I fotogrammi sono stati salvati (fotogrammi: { $n }) su uno schermo rifatto ({ $dims }), ma l’inizio dell’immagine è andato perso.
gif-obs-descartado = troncato troppo presto: lasciato fuori
gif-concl-perdido-no-corte = Si possono salvare i fotogrammi interi (fotogrammi: { $n }; { $dims }), ma l’immagine è stata troncata e il fotogramma successivo è andato perso.
gif-concl-sem-fim = Si possono salvare i fotogrammi presenti nel file (fotogrammi: { $n }; { $dims }), ma l’immagine è stata troncata: ciò che seguiva, forse altri fotogrammi, è andato perso.

## Motore PNG

png-examinando = Esame dell’immagine PNG ({ $tamanho }).
png-modo-texto = La firma iniziale è stata alterata da un trasferimento in modalità testo; l’immagine può avere altri tratti alterati.
png-assinatura = La firma iniziale dell’immagine è danneggiata.
png-lixo = Sono stati saltati { $tamanho } di dati estranei tra i blocchi.
png-bloco-opcional = Blocco facoltativo "{ $bloco }" danneggiato, rimosso.
png-crc = { $n ->
    [one] { $n } blocco con il controllo (CRC) errato; molti programmi rifiutano l’immagine per questo.
   *[other] { $n } blocchi con il controllo (CRC) errato; molti programmi rifiutano l’immagine per questo.
}
png-sem-ihdr = Manca il blocco che indica dimensioni e colori dell’immagine (IHDR).
png-concl-sem-ihdr = Senza l’intestazione non si può sapere come disegnare l’immagine.
png-ihdr-invalido = Il blocco che indica dimensioni e colori dell’immagine (IHDR) contiene valori che nessuna immagine PNG può avere.
png-paleta-a-mais = C’era una tavolozza (PLTE) in più o fuori posto, che i programmi rifiutano; è stata tolta.
png-bloco-critico = Il blocco { $bloco } si dichiara indispensabile, ma nessun programma lo conosce e tutti rifiutano l’immagine per colpa sua; è stato tolto.
png-concl-sem-paleta = Senza la tavolozza non si possono conoscere i colori dell’immagine.
png-sem-paleta = L’immagine è fatta dei colori di una tavolozza, ma la tavolozza (PLTE) manca o è danneggiata.
png-sem-pixels = L’immagine non ha dati dei pixel.
png-sem-fim = Manca il segno di fine dell’immagine (file troncato).
png-estragado-comeco = I dati dell’immagine sono danneggiati fin dall’inizio; non si è potuto leggere quasi nulla.
png-concl-nada = Non è rimasta nessuna parte visibile dell’immagine.
png-cortada = L’immagine è stata troncata: circa { $linhas } di { $total } righe sono nel file; il resto rimane nero o trasparente.
png-fim-comprimido = I dati compressi non terminano correttamente, ma tutti i pixel ci sono.
png-dados-estragados = I dati dell’immagine sono danneggiati (il controllo di un blocco non corrisponde): solo le prime { $linhas } di { $total } righe sono affidabili; quelle sotto possono apparire rimescolate o nere.
png-dimensoes-corrigidas = Le dimensioni nell’intestazione non corrispondevano ai dati dell’immagine; sono state corrette in { $dims }.
png-concl-parcial = Si può salvare la parte superiore dell’immagine ({ $dims }).
png-zeros-fim = Sono stati tolti { $tamanho } di zeri dopo la fine dell’immagine (riempimento lasciato dal disco o dalla copia).
png-outro-arquivo = Dopo la fine dell’immagine ci sono { $tamanho } di un altro file ({ $tipo }), che non ne fa parte; sono stati lasciati fuori.
png-dados-depois = C’erano { $tamanho } di dati estranei dopo la fine dell’immagine; sono stati lasciati fuori.
png-quadros-perdidos = Fotogrammi dell’animazione interi nel file: { $n } su { $total }; gli altri sono andati persi (file troncato o danneggiato) e sono stati lasciati fuori.
png-parte-animacao = Animazione ({ $dims })
png-obs-quadros = { $n } fotogrammi su { $total }
png-concl-quadros = Si possono salvare { $n } fotogrammi su { $total } dell’animazione ({ $dims }).

## Motore JPEG

jpeg-bloco-exif = informazioni della fotocamera (EXIF)
jpeg-bloco-jfif = intestazione JFIF
jpeg-bloco-icc = profilo colore
jpeg-bloco-photoshop = informazioni di Photoshop
jpeg-bloco-comentario = commento
jpeg-bloco-app = dati aggiuntivi APP{ $n }
jpeg-bloco-outro = blocco { $codigo }
jpeg-examinando = Esame della foto JPEG ({ $tamanho }).
jpeg-sem-comeco = L’inizio della foto è sparito (le tabelle che dicono come decodificarla). Per rifarla serve una foto di riferimento della stessa fotocamera; questa funzione arriverà in una prossima versione.
jpeg-concl-sem-comeco = Non ho trovato l’inizio della foto in questo file.
jpeg-lixo-antes = C’erano { $tamanho } di dati estranei prima dell’inizio della foto.
jpeg-lixo-pulado = { $tamanho } estranei saltati.
jpeg-bloco-estragado = Il blocco { $bloco } è danneggiato e fa rifiutare la foto a molti programmi; è stato rimosso.
jpeg-obs-retirado = danneggiato, rimosso
jpeg-sem-tabelas = Mancano le tabelle che dicono come decodificare la foto. Per rifarle serve una foto di riferimento della stessa fotocamera; questa funzione arriverà in una prossima versione.
jpeg-concl-sem-tabelas = La foto non si può decodificare senza le tabelle iniziali.
jpeg-sem-varredura = La foto ha le tabelle e l'intestazione, ma nessun dato d'immagine dopo di esse.
jpeg-concl-sem-varredura = Non c'è un'immagine da salvare: la foto finisce prima dei dati dell'immagine.
jpeg-sem-huffman = La foto non ha tabelle di Huffman proprie (comune nelle videocamere).
jpeg-zeros-fim = Sono stati rimossi { $tamanho } di zeri dopo la fine della foto.
jpeg-cortada = La foto è stata troncata (copia interrotta): la parte inferiore può apparire grigia.
parte-foto = Foto ({ $dims })
jpeg-obs-baixo = manca la parte inferiore
jpeg-concl-saudavel = La foto è sana ({ $dims }).
jpeg-concl-reparavel = La foto si può riparare del tutto ({ $dims }).
jpeg-concl-parcial = Si può salvare la parte superiore della foto ({ $dims }).
jpeg-huffman-estragada = Una tabella di Huffman (che dice come decodificare la foto) è danneggiata; è stata sostituita dalla tabella standard, e la foto può mostrare colori o forme sbagliati.
jpeg-obs-huffman = decodificata con la tabella standard
jpeg-concl-huffman = La foto si può aprire con la tabella standard al posto di quella danneggiata, ma può mostrare colori o forme sbagliati ({ $dims }).
jpeg-quantizacao-padrao = Una tabella di quantizzazione (che stabilisce l’intensità di ogni dettaglio e colore della foto) era azzerata o persa; al suo posto è stata messa la tabella standard, e i colori e il contrasto della foto sono approssimativi.
jpeg-obs-quantizacao = colori approssimativi (tabella standard)
jpeg-concl-quantizacao = La foto si può aprire con la tabella standard al posto di quella persa, ma i colori e il contrasto sono approssimativi ({ $dims }).
jpeg-segmento-estragado = Il blocco { $codigo } della foto è danneggiato e nessun programma legge ciò che viene dopo; la foto è stata salvata fino a lì.
jpeg-varredura-zeros = Un tratto di { $tamanho } azzerato nel mezzo dei dati della foto: quella parte dell’immagine è persa e può apparire sfocata, spostata o grigia.
jpeg-reinicio-fora-de-ordem = I marcatori di riavvio dei dati della foto sono fuori ordine (un tratto è andato perso o è danneggiato): parte dell’immagine può apparire spostata o grigia.
jpeg-varredura-estragada = I dati della foto sono danneggiati in un tratto che il decodificatore non riesce a leggere correttamente: quella parte dell’immagine può apparire sfocata, spostata o con colori sbagliati.
jpeg-obs-varredura = un tratto danneggiato
jpeg-concl-varredura = La foto si può aprire, ma un suo tratto è danneggiato e può apparire sfocato, spostato o grigio ({ $dims }).

## Motore di testo (txt, csv, json, xml, html, rtf...)

texto-examinando = Analisi del testo ({ $tamanho }).
texto-utf16 = Testo in UTF-16; il risultato esce in UTF-8, che tutti i programmi leggono.
texto-zeros = { $n ->
    [one] { $n } tratto azzerato, per un totale di { $tamanho }, è stato rimosso (guasto del disco o scrittura interrotta).
   *[other] { $n } tratti azzerati, per un totale di { $tamanho }, sono stati rimossi (guasto del disco o scrittura interrotta).
}
texto-latin1-misturado = { $n ->
    [one] { $n } carattere accentato in un’altra codifica (Latin-1) in mezzo all’UTF-8; convertito.
   *[other] { $n } caratteri accentati in un’altra codifica (Latin-1) in mezzo all’UTF-8; convertiti.
}
texto-latin1 = Testo in Latin-1 (Windows-1252), comune nei sistemi più vecchi.
texto-json-fechado = Il JSON è stato troncato a metà; le liste e gli oggetti aperti sono stati chiusi.
texto-json-erros = Il JSON contiene un errore che non si può correggere automaticamente, alla riga { $linha }, colonna { $coluna }.
texto-xml-erros = L’XML contiene un errore che non si può correggere automaticamente, alla riga { $linha }, colonna { $coluna }.
texto-rtf-erros = L’RTF ha un errore che non si può correggere automaticamente, alla riga { $linha }, colonna { $coluna }.
texto-json-vazio = Il JSON è stato troncato prima del suo primo valore completo; non resta nessun dato da salvare.
texto-xml-fechado = Il file è stato troncato a metà; i tag aperti sono stati chiusi.
texto-rtf-fechado = L’RTF è stato troncato a metà; è stato chiuso perché Word possa aprirlo.
texto-linhas = { $n ->
    [one] { $n } riga
   *[other] { $n } righe
}
texto-parte = Testo ({ $linhas })
texto-obs-final = la parte finale troncata non torna
texto-obs-erro = errore alla riga { $linha }, colonna { $coluna }
texto-concl-nada = Il file non contiene testo recuperabile.
texto-concl-saudavel = Il file è integro ({ $linhas }).
texto-concl-reparavel = Si può riparare completamente ({ $linhas }).
texto-concl-parcial = Il testo si può salvare fino al punto in cui è stato troncato ({ $linhas }).
texto-concl-erros = Il testo è stato salvato per intero ({ $linhas }), ma contiene un errore alla riga { $linha }, colonna { $coluna }, e i programmi possono rifiutare il file.
texto-utf16-mantido = Testo in UTF-16 con il segno di ordine dei byte, che i programmi leggono; resta com’è.
texto-lixo-inicio = Sono stati tolti { $tamanho } di byte estranei prima dell’inizio del testo.
texto-lixo-fim = Il testo è stato tagliato e seguito da { $tamanho } di byte estranei, che sono stati tolti.
texto-estragos = { $n ->
    [one] È stato tolto { $n } tratto rovinato da byte estranei, di { $tamanho }; il testo che c’era lì non torna.
   *[other] Sono stati tolti { $n } tratti rovinati da byte estranei, { $tamanho } in tutto; il testo che c’era lì non torna.
}
texto-obs-estragos = i tratti rovinati sono stati tolti e non tornano
texto-utf16-soltos = { $n ->
    [one] { $n } byte isolato dentro l’UTF-16 (messo lì da un trasferimento o dal disco) disallineava il testo; è stato tolto e il testo che segue torna allineato.
   *[other] { $n } byte isolati dentro l’UTF-16 (messi lì da un trasferimento o dal disco) disallineavano il testo; sono stati tolti e il testo che segue torna allineato.
}
texto-sete-bits = Il testo è passato per un trasferimento a 7 bit, che ha cancellato il bit più alto di ogni byte: i caratteri fuori dall’ASCII (lettere accentate e altri) sono sbagliati e non tornano.
texto-concl-estragos = Il testo si può salvare, tranne i tratti rovinati ({ $linhas }).
texto-latin1-convertido = Il testo dovrebbe essere in UTF-8 ma è in Latin-1 (Windows-1252); è stato convertito in UTF-8.
texto-codificacao = Testo nella codifica { $codificacao }, precedente a Unicode e comune nei sistemi vecchi; letto in essa.
texto-codificacao-convertida = Il testo dovrebbe essere in UTF-8 ma è in { $codificacao }; è stato convertito in UTF-8.
texto-utf16-sem-marca = Testo in UTF-16 senza segno di ordine dei byte, che i programmi leggono; resta com’è.
texto-enchimento = Sono stati tolti { $tamanho } di zeri dopo la fine del testo (riempimento del disco); il testo è intero.
texto-rtf-cabecalho = L’inizio dell’RTF è andato perso; la copia ha ricevuto una nuova intestazione (tabella codici { NUMBER($pagina, useGrouping: 0) }) perché i programmi la aprano.
val-rtf-chaves = parentesi graffe aperte nell’RTF
val-rtf-inicio = l’RTF non comincia con un’intestazione RTF
val-xml-erro = l’XML non si apre: { $erro } (riga { $linha }, colonna { $coluna })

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
original-sumiu = L’originale non è più in { $caminho }: è stato eliminato o spostato durante il lavoro.
nao-foi-possivel-reparar = Impossibile riparare: { $erro }
relatorio-falhou = Impossibile salvare il rapporto: { $erro }
erro-criar-pasta = impossibile creare la cartella { $caminho } ({ $erro })
erro-gravar-copia = impossibile salvare la copia riparata { $caminho } ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = il disco è di sola lettura
motivo-sem-espaco = non c’è più spazio libero sul disco
motivo-sem-permissao = manca il permesso di scrivere lì
motivo-nome-ocupado = c’è già lì qualcosa con quel nome che non è una cartella
motivo-sistema = il sistema ha rifiutato l’operazione (errore { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = La copia riparata non può essere salvata in { $caminho }: { $motivo }.
# Il rapporto si trova accanto alla copia riparata, per esempio: foto (riparato).jpg - rapporto.txt
nome-relatorio = rapporto
nome-encurtado = Il nome superava il limite di 255 byte del file system ed è stato accorciato: { $nome }

## Fasi del registro (rapporto)

etapa-inicio = inizio
etapa-diagnostico = diagnosi
etapa-reparo = riparazione
etapa-validacao = verifica
etapa-fim = fine
etapa-extracao = estrazione
