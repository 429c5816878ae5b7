# Catalogo delle schermate: italiano.
# Stessi id, stesso ordine e stesse variabili del riferimento in portoghese del Brasile.

## Generale

arquivos-n = { $n ->
        [one] { $n } file
       *[other] { $n } file
    }
quanto-em-parte = in parte
quanto-cerca = circa il { $pct }%
pasta-reparados = Riparati
nenhum = nessuno
voltar = Indietro
abrir = Apri
relatorio = Rapporto
so-leitura = sola lettura
em-breve = in arrivo
passo = Passo { $n } di 4
passo-nome = Passo { $n } di 4 · { $nome }

## Verdetti e stato delle parti

veredito-saudavel = In buono stato
veredito-reparavel = Riparabile
veredito-parcial = Recupero parziale
veredito-irrecuperavel = Irreparabile
estado-integro = integra
estado-com-erros = con errori
estado-parcial = parziale
estado-perdido = persa
estado-nao-conferido = non verificata
estado-refeito = ricostruita

## Fasi del registro

etapa-inicio = inizio
etapa-diagnostico = diagnosi
etapa-reparo = riparazione
etapa-validacao = verifica
etapa-fim = fine
etapa-extracao = estrazione

## Barra del titolo

tb-originais = Originali protetti · sola lettura
tb-tema = Tema chiaro/scuro
tb-idioma = Lingua
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci
tb-fechar = Chiudi

## Binario dei passi

tela-arquivos = File
tela-diagnostico = Diagnosi
tela-reparo = Riparazione
tela-relatorio = Rapporto
trilho-titulo = La tua riparazione
trilho-examinando = Esame { $atual } di { $total }
trilho-tem-conserto = { $n } su { $total } riparabili
trilho-andamento = In corso · { $feitos } di { $total }
trilho-concluido = Completato
originais-dica = I file originali vengono aperti in sola lettura
originais = Originali
originais-nunca = sola lettura, mai modificati
modo = Modalità
modo-guiado = Guidata
modo-tecnico = Tecnica
tipos-com-conserto = { $n } tipi di file sono già riparabili.

## Schermata dei file

arq-titulo = Ripariamo i tuoi file, senza rischiare l’originale.
arq-lead = Porta il documento, il foglio di calcolo, il PDF, la foto o il video che non si apre. Lavoriamo sempre su una copia: il file originale non viene mai modificato.
arq-identificando = Riconoscimento dei file…
arq-arraste = Trascina qui i file o una cartella
arq-tipos = Word, Excel, PowerPoint, PDF, zip, foto, musica, video e altri { $n } tipi
arq-escolher-arquivos = Scegli file
arq-escolher-pasta = Scegli cartella
arq-proxima-versao = { $tipo } · la riparazione di questo tipo arriverà in una prossima versione
arq-tirar = Togli { $nome } dall’elenco
promessa-original = L’originale resta intatto
promessa-original-d = Lo leggiamo una sola volta e alla fine controlliamo che nulla sia cambiato.
promessa-ver = Vedi cosa è rotto
promessa-ver-d = Prima di riparare, spieghiamo il problema di ogni file.
promessa-local = Tutto sul tuo computer
promessa-local-d = Nessun file viene inviato su Internet.
arq-adicione = Aggiungi almeno un file per iniziare.
arq-vamos-abrir = { $n ->
        [one] { $n } file · lo apriremo in sola lettura.
       *[other] { $n } file · li apriremo in sola lettura.
    }
arq-sem-conserto = { $n ->
        [one] { $n } ancora non riparabile in questa versione.
       *[other] { $n } ancora non riparabili in questa versione.
    }
arq-examinar = Esamina i file
arq-nada-encontrado = Non abbiamo trovato nessun file da esaminare: la cartella è vuota o non si è potuta leggere.
arq-erro-exame = Impossibile esaminare i file: { $erro }

## Schermata della diagnosi

diag-examinando = Esame dei tuoi file…
diag-consertar-todos = { $n ->
        [one] Il file si può riparare
       *[other] Tutti i { $n } file si possono riparare
    }
diag-consertar-alguns = Si possono riparare { $n } file su { $total }
diag-saudaveis = { $n ->
        [one] Il file è integro
       *[other] I file sono integri
    }
diag-nada = Non abbiamo trovato contenuti da salvare
diag-lead = Abbiamo esaminato ogni file dall’interno, come farebbe il programma originale. Scegline uno per vedere cosa è rotto.
chip-sem-conserto = Non ancora riparabile
chip-fila = In coda
chip-examinando = In esame
chip-nao-leu = Illeggibile
diag-nada-gravado = Finora abbiamo solo letto i file. Non è stato scritto nulla.
diag-sem-lugar = { $n ->
        [one] La copia di un file non potrebbe essere salvata: la cartella accanto all’originale non è scrivibile.
       *[other] Le copie di { $n } file non potrebbero essere salvate: la cartella accanto agli originali non è scrivibile.
    }
diag-reparar = { $n ->
        [one] Ripara { $n } file
       *[other] Ripara { $n } file
    }
painel-escolha = Scegli un file.
painel-proxima-versao = { $tipo }. La riparazione di questo tipo di file arriverà in una prossima versione.
painel-examinando = Esame di { $nome }…
painel-fila = In coda per l’esame.
painel-erro = Non siamo riusciti a leggere questo file: { $erro }
met-partes = Parti trovate
met-partes-h = nel file
met-integras = Integre
met-integras-h = verificate
met-refazer = Da rifare
met-problema = Con problemi
met-pecas = pezzi
met-partes-u = parti
met-dados = Dati
met-ate-corte = Fino al taglio
met-restou = ciò che è rimasto
met-recuperaveis = recuperabili
dica-saudavel = Questo file non ha bisogno di riparazioni. Se non si apre, il problema potrebbe essere nel programma usato per aprirlo (una versione vecchia, un componente aggiuntivo mancante).
partes-titulo = Parti interne (dettaglio tecnico)
col-parte = Parte
col-situacao = Stato
col-tamanho = Dimensione
col-obs = Nota

## Schermata della riparazione

tarefa-inicio = Aprire l’originale in sola lettura e conservarne l’impronta digitale (SHA-256)
tarefa-diagnostico = Trovare e verificare ogni parte del file
tarefa-reparo = Comporre la copia riparata
tarefa-validacao = Riaprirla con un lettore indipendente
tarefa-fim = Verificare che l’originale non sia cambiato
licao-inicio = Protezione dell’originale
licao-diagnostico = Esame del file dall’interno
licao-reparo = Composizione della copia riparata
licao-validacao = Verifica che il risultato si apra
licao-fim = Verifica dell’originale
licao-trabalhando = Al lavoro
licao-preparando = Preparazione
rep-concluido = Riparazione completata
rep-reparando = Riparazione di { $nome }
rep-lead = Lavoriamo su una copia, con ordine: prima ciò che è più sicuro, poi ciò che richiede una ricostruzione.
rep-acontecendo = Cosa sta succedendo
rep-falhou = Impossibile riparare
rep-abrindo = Apertura del file.
mini-integra = Parte integra
mini-aproveitada = Parte tagliata o con errori, recuperata
mini-refeita = Pezzo rifatto da Tessel Repair
fila-reparando = Riparazione…
fila-concluido = Completato · { $quanto }
rep-tempo = Di solito ci vuole meno di un minuto per file.
rep-ver-relatorio = Vedi il rapporto
fila-rotulo = Coda di riparazione
diario-rotulo = Registro tecnico

## Schermata del rapporto

rel-nada-salvo = Non è stato possibile salvare questi file.
rel-pronto = { $n ->
        [one] Fatto. Il tuo file è stato riparato.
       *[other] Fatto. I tuoi file sono stati riparati.
    }
rel-onde = { $n ->
        [one] Si trova nella cartella { $pasta }, accanto all’originale.
       *[other] Si trovano nella cartella { $pasta }, accanto agli originali.
    }
rel-originais-iguais = Gli originali sono rimasti come erano.
rel-completos = Riparati completamente
rel-em-parte = Recuperati in parte
rel-sem-conserto = Irrecuperabili
rel-originais = Originali
rel-intactos = Intatti
rel-atencao = Attenzione
rel-sha = SHA-256 verificato
rel-sha-n = SHA-256 verificato su { $n } di { $total }
rel-titulo = Rapporto della riparazione
rel-sem-conteudo = nessun contenuto
rel-pasta = Cartella
rel-pasta-varias = { $pasta }, accanto a ogni originale
rel-verificacao = Verifica
rel-verificacao-v = riaperti da un lettore indipendente
rel-originais-ok = non modificati (SHA-256)
rel-originais-ver = vedi il rapporto di ogni file
rel-versao = Versione
rel-versao-v = Tessel Repair { $versao } · prove
rel-outros = Ripara altri file
rel-abrir-pasta = Apri la cartella { $pasta }
rel-falharam = Riparazione non riuscita
rel-com-falhas = Non tutte le riparazioni sono riuscite.
rel-nao-conferidos = Verifica fallita
rel-conferencia-falhou = non si apre nel lettore indipendente
rel-conferencia-partes = il lettore indipendente ha letto { $ok } parti su { $total }
rel-sem-pasta = nessuna: non è stato scritto nulla
rel-sem-verificacao = nessuna copia da verificare
rel-deixados = Lasciati com’erano
rel-saudavel = integro, resta com’è
rel-tipo-desconhecido = Tipo sconosciuto
erro-abrir = Impossibile aprire { $nome }: { $erro }

## Versione

lic-versao = Versione { $versao }
