# Screen catalog: English.
# Same ids, order and variables as the Brazilian Portuguese reference.

## General

arquivos-n = { $n ->
        [one] { $n } file
       *[other] { $n } files
    }
quanto-em-parte = in part
quanto-cerca = about { $pct }%
pasta-reparados = Repaired
nenhum = none
voltar = Back
abrir = Open
relatorio = Report
so-leitura = read-only
em-breve = coming soon
passo = Step { $n } of 4
passo-nome = Step { $n } of 4 · { $nome }

## Verdicts and part states

veredito-saudavel = Healthy
veredito-reparavel = Repairable
veredito-parcial = Partial recovery
veredito-irrecuperavel = Beyond repair
estado-integro = intact
estado-com-erros = with errors
estado-parcial = partial
estado-perdido = lost
estado-nao-conferido = not checked
estado-refeito = rebuilt

## Journal stages

etapa-inicio = start
etapa-diagnostico = diagnosis
etapa-reparo = repair
etapa-validacao = validation
etapa-fim = end
etapa-extracao = extraction

## Title bar

tb-originais = Originals protected · read-only
tb-tema = Light/dark theme
tb-idioma = Language
tb-minimizar = Minimize
tb-maximizar = Maximize
tb-fechar = Close

## Step rail

tela-arquivos = Files
tela-diagnostico = Diagnosis
tela-reparo = Repair
tela-relatorio = Report
trilho-titulo = Your repair
trilho-examinando = Examining { $atual } of { $total }
trilho-tem-conserto = { $n } of { $total } can be repaired
trilho-andamento = In progress · { $feitos } of { $total }
trilho-concluido = Done
originais-dica = The original files are opened for reading only
originais = Originals
originais-nunca = read-only, never changed
modo = Mode
modo-guiado = Guided
modo-tecnico = Technical
tipos-com-conserto = { $n } file types can already be repaired.

## Files screen

arq-titulo = Let's fix your files without risking the original.
arq-lead = Bring the document, spreadsheet, PDF, photo or video that won't open. We always work on a copy: the original file is never changed.
arq-identificando = Identifying the files…
arq-arraste = Drag files or a folder here
arq-tipos = Word, Excel, PowerPoint, PDF, zip, photos, music, videos and { $n } more types
arq-escolher-arquivos = Choose files
arq-escolher-pasta = Choose folder
arq-proxima-versao = { $tipo } · repair for this type comes in a future version
arq-tirar = Remove { $nome } from the list
promessa-original = The original stays intact
promessa-original-d = We read it only once and check at the end that nothing changed.
promessa-ver = You see what is broken
promessa-ver-d = Before repairing, we explain the problem of each file.
promessa-local = Everything on your computer
promessa-local-d = No file is sent to the internet.
arq-adicione = Add at least one file to start.
arq-vamos-abrir = { $n ->
        [one] { $n } file · we will open it for reading only.
       *[other] { $n } files · we will open them for reading only.
    }
arq-sem-conserto = { $n ->
        [one] { $n } not yet repairable in this version.
       *[other] { $n } not yet repairable in this version.
    }
arq-examinar = Examine files
arq-nada-encontrado = We found no file to examine: the folder is empty or could not be read.
arq-erro-exame = The files could not be examined: { $erro }

## Diagnosis screen

diag-examinando = Examining your files…
diag-consertar-todos = { $n ->
        [one] The file can be repaired
       *[other] All { $n } files can be repaired
    }
diag-consertar-alguns = { $n } of { $total } files can be repaired
diag-saudaveis = { $n ->
        [one] The file is healthy
       *[other] The files are healthy
    }
diag-nada = We found no content to save
diag-lead = We examined each file from the inside, as its own program would. Choose one to see what is broken.
chip-sem-conserto = Not yet repairable
chip-fila = Queued
chip-examinando = Examining
chip-nao-leu = Could not be read
diag-nada-gravado = So far we have only read the files. Nothing was written.
diag-sem-lugar = { $n ->
        [one] The copy of one file could not be saved: the folder next to its original cannot be written.
       *[other] The copies of { $n } files could not be saved: the folder next to their originals cannot be written.
    }
diag-reparar = { $n ->
        [one] Repair { $n } file
       *[other] Repair { $n } files
    }
painel-escolha = Choose a file.
painel-proxima-versao = { $tipo }. Repair for this file type comes in a future version.
painel-examinando = Examining { $nome }…
painel-fila = Queued for examination.
painel-erro = We could not read this file: { $erro }
met-partes = Parts found
met-partes-h = in the file
met-integras = Intact
met-integras-h = checked
met-refazer = To rebuild
met-problema = With problems
met-pecas = pieces
met-partes-u = parts
met-dados = Data
met-ate-corte = Up to the cut
met-restou = what was left
met-recuperaveis = recoverable
dica-saudavel = This file needs no repair. If it won't open, the problem may lie in the program used to open it (an old version, a missing add-on).
partes-titulo = Inner parts (technical detail)
col-parte = Part
col-situacao = Status
col-tamanho = Size
col-obs = Note

## Repair screen

tarefa-inicio = Open the original read-only and keep its fingerprint (SHA-256)
tarefa-diagnostico = Find and check every part of the file
tarefa-reparo = Build the repaired copy
tarefa-validacao = Reopen it with an independent reader
tarefa-fim = Check that the original has not changed
licao-inicio = Protecting the original
licao-diagnostico = Examining the file from the inside
licao-reparo = Building the repaired copy
licao-validacao = Checking that the result opens
licao-fim = Checking the original
licao-trabalhando = Working
licao-preparando = Getting ready
rep-concluido = Repair finished
rep-reparando = Repairing { $nome }
rep-lead = We work on a copy, in order: first what is safest, then what needs rebuilding.
rep-acontecendo = What is happening
rep-falhou = Could not repair
rep-abrindo = Opening the file.
mini-integra = Intact part
mini-aproveitada = Cut or damaged part, kept
mini-refeita = Piece rebuilt by Tessel Repair
fila-reparando = Repairing…
fila-concluido = Done · { $quanto }
rep-tempo = It usually takes less than a minute per file.
rep-ver-relatorio = See the report
fila-rotulo = Repair queue
diario-rotulo = Technical journal

## Report screen

rel-nada-salvo = These files could not be saved.
rel-pronto = { $n ->
        [one] Done. Your file has been repaired.
       *[other] Done. Your files have been repaired.
    }
rel-onde = { $n ->
        [one] It is in the { $pasta } folder, next to the original.
       *[other] They are in the { $pasta } folder, next to the originals.
    }
rel-originais-iguais = The originals are just as they were.
rel-completos = Fully repaired
rel-em-parte = Partly recovered
rel-sem-conserto = Beyond repair
rel-originais = Originals
rel-intactos = Intact
rel-atencao = Attention
rel-sha = SHA-256 checked
rel-sha-n = SHA-256 checked on { $n } of { $total }
rel-titulo = Repair report
rel-sem-conteudo = no content
rel-pasta = Folder
rel-pasta-varias = { $pasta }, next to each original
rel-verificacao = Verification
rel-verificacao-v = reopened by an independent reader
rel-originais-ok = unchanged (SHA-256)
rel-originais-ver = see each file's report
rel-versao = Version
rel-versao-v = Tessel Repair { $versao } · testing
rel-outros = Repair other files
rel-abrir-pasta = Open { $pasta } folder
rel-falharam = Repair failed
rel-com-falhas = Not every repair succeeded.
rel-nao-conferidos = Check failed
rel-conferencia-falhou = did not open in the independent reader
rel-conferencia-partes = the independent reader read { $ok } of { $total } parts
rel-sem-pasta = none: nothing was written
rel-sem-verificacao = no copy to check
rel-deixados = Left as they were
rel-saudavel = healthy, left as it is
rel-tipo-desconhecido = Unknown type
erro-abrir = Could not open { $nome }: { $erro }

## Version

lic-versao = Version { $versao }
