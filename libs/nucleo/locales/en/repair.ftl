# Tessel Repair — English messages (en).
# pt-BR is the reference language: every id of pt-BR must exist here, with the same variables.

## Common

arquivo = file
sufixo-reparado = repaired
pasta-reparados = Repaired
nada-aproveitavel = no usable content
nada-aproveitavel-motivo = no usable content. { $motivo }
motivo-desconhecido = unknown reason
reparo-gravado = Repaired file saved to { $caminho }
validacao-ok = Checked with an independent reader: the repaired file opens without errors.
validacao-ok-partes = Checked with an independent reader: it opens and { $n ->
    [one] its { $n } part reads
   *[other] all { $n } parts read
} without errors.
validacao-parcial = The repaired file opens; { $ok } of { $total } parts read without errors.
validacao-falhou = The independent reader could not open the result: { $motivo }
val-achado-nao-abre = The repaired copy does not open in the independent reader: { $motivo }
val-achado-erro = The independent reader opens the repaired copy but reports an error: { $motivo }
val-achado-partes = The independent reader reads only { $ok } of { $total } parts of the repaired copy without errors.
val-achado-nada-lido = The independent reader opens the repaired copy but reads none of its parts.
val-achado-medida = The independent reader reads whole only part of the content the file declares in the repaired copy.
val-concl-nao-confirmado = Partial recovery: the independent reader does not confirm that the repaired copy is whole.

## Engines

motor-zip = zip / modern Office
motor-pdf = PDF
motor-ole2 = legacy Office
motor-wav = WAV audio
motor-mp3 = MP3 audio
motor-mp4 = MP4/MOV video
motor-jpeg = JPEG photo
motor-png = PNG image
motor-gif = GIF image
motor-bmp = BMP image
motor-texto = text and data

## Zip: summary from the zip diagnosis

zip-bytes-antes = The file has { $n ->
    [one] { $n } stray byte
   *[other] { $n } stray bytes
} before the start of the zip.
zip-sem-indice = The index at the end of the file is gone (the file was cut short or its end was lost).
zip-indice-incompleto = The index at the end of the file is incomplete: it lists { $lidas } of { $declaradas ->
    [one] { $declaradas } item
   *[other] { $declaradas } items
}.
zip-final-zerado = The end of the file is zeroed ({ $n } bytes).
zip-resumo-saudavel = The file is healthy.
zip-resumo-reparavel = It can be fully repaired.
zip-resumo-parcial = Part of the content can be recovered.
zip-resumo-irrecuperavel = There is no usable content.

## Part states and verdict

estado-integro = intact
estado-com-erros = with errors
estado-parcial = partial
estado-perdido = lost
estado-nao-conferido = not checked
estado-refeito = rebuilt
veredito-saudavel = Healthy
veredito-reparavel = Repairable
veredito-parcial = Partial recovery
veredito-irrecuperavel = Beyond repair
sinal-verde = green
sinal-amarelo = yellow
sinal-vermelho = red

## Errors opening the original

erro-nao-encontrado = file not found: { $caminho }
erro-nao-e-arquivo = not a file: { $caminho }
erro-leitura = read error: { $erro }
erro-original-mudou = the original changed during the work (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = another program cut the original short during the work: { $caminho }
erro-caminho-longo = path too long for the system: { $caminho }
erro-leitura-arquivo = read error in { $caminho }: { $erro }

## Report (.txt)

rel-titulo = TESSEL REPAIR - REPAIR REPORT
rel-original = Original
rel-tamanho = Size
rel-resultado = Result
rel-situacao = Status
rel-sinal = { $cor } light
rel-situacao-nao-abre = { $situacao }; the copy does not open in the independent reader
rel-situacao-erro = { $situacao }; the independent reader reports an error in the copy
rel-situacao-partes = { $situacao }; the independent reader read only { $ok } of { $total } parts of the copy without errors
rel-situacao-nada-lido = { $situacao }; the independent reader read none of the parts of the copy
rel-partes = Parts
rel-contagem = { $integros } intact, { $com_erros } with errors, { $parciais } partial, { $perdidos } lost, { $nao_conferidos } not checked, { $refeitos } rebuilt
rel-recuperado = Recovered
rel-recuperado-tudo = 100% of the content
rel-recuperado-cerca = about { $pct }% of the content
rel-recuperado-desconhecido = everything that was still in the file (the original size of the cut-off part is unknown)
rel-errado = WHAT WAS WRONG
rel-partes-titulo = PARTS OF THE FILE
rel-passos = STEP BY STEP
resumo-nome = repair summary
resumo-titulo = TESSEL REPAIR - REPAIR SUMMARY
resumo-arquivos = Files given: { $n }
resumo-completo = repaired
resumo-parcial = partly recovered
resumo-nao-conferido = copy not confirmed
resumo-falhou = the repair failed
resumo-sem-conserto = beyond repair
resumo-saudavel = healthy, left as it is
resumo-sem-motor = type not repairable yet
resumo-desconhecido = unknown type
resumo-copia = copy: { $saida }

## Zip engine (modern Word, Excel and PowerPoint, ODF, EPUB, zip)

zip-analisando = Analysing { $tamanho } of data.
zip-assinatura-ok = The start of the file has the zip signature (PK).
zip-sem-assinatura = The file does not start with the zip signature. Its start may be damaged; I will look for the inner files in the rest of it.
zip-final-zerado-diario = The end of the file is zeroed ({ $tamanho }, { $pct }% of the file). This usually means that saving or copying stopped before it finished.
zip-indice-ok = The index at the end of the zip is whole and lists { $n ->
    [one] { $n } file
   *[other] { $n } files
}.
zip-indice-danificado = The index at the end of the zip is there but damaged: it lists { $declaradas ->
    [one] { $declaradas } file
   *[other] { $declaradas } files
} and I could read only { $lidas }.
zip-indice-ausente = The index at the end of the zip was not found. That is why Windows and other programs say the file is corrupt. I will find each inner file by its own header.
zip-prefixo = There are { $tamanho } of data before the zip proper.
zip-anexo-pacote = After the end of the document, from byte { $posicao } on, there are { $tamanho } of another file (a { $tipo } package). It is not part of the document and is left out of the copy.
zip-preenchimento = After the end of the zip there are { $tamanho } of zeros that only fill up the last disk block; this is not damage.
zip-estranhos = A damaged stretch holds data of another file (a { $tipo } package; inner files of it found: { $n }). They are not part of the document and are left out of the copy.
zip-sem-nome = file { $n } of the index (name unreadable)
zip-obs-sem-nome = the index counts this file, but neither the index nor the scan could find it
zip-varredura = { $n ->
    [one] The scan found { $n } inner file header.
   *[other] The scan found { $n } inner file headers.
}
zip-obs-alem-do-fim = the index points past the end of the file (lost stretch)
zip-pelo-indice = { $n ->
    [one] I used the index to locate { $n } more file whose header was damaged.
   *[other] I used the index to locate { $n } more files whose headers were damaged.
}
zip-xml-fechado = { $nome }: cut XML; { $tamanho } can be saved by closing the tags left open.
zip-obs-xml-fechado = XML closed so that it opens
zip-obs-xml-inutil = the saved stretch holds no usable XML
zip-e-office = Judging by its content, this is a modern Office document (Word, Excel or PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: points to { $n } part that was lost. I will remove that reference, otherwise Office reports unreadable content.
   *[other] { $nome }: points to { $n } parts that were lost. I will remove those references, otherwise Office reports unreadable content.
}
zip-obs-referencias = { $n ->
    [one] { $n } reference to a lost part removed
   *[other] { $n } references to lost parts removed
}
zip-peca-workbook = the workbook summary that lists the sheets
zip-peca-content-types = the document's map of content types
zip-peca-rels = the link to the main content
zip-peca-mimetype = the document's type, kept at the start of the file
zip-peca-manifesto = the list of the document's parts
zip-refazer-peca = { $nome } is missing or damaged ({ $descricao }). Office refuses the file without it; I will rebuild it.
zip-obs-refeito = rebuilt from the parts found ({ $descricao })
zip-concl-saudavel = The zip is healthy: { $total ->
    [one] { $total } inner file, checked.
   *[other] { $total } inner files, all checked.
}
zip-concl-reparavel = It can be fully repaired: { $integros } of { $total ->
    [one] { $total } file is intact
   *[other] { $total } files are intact
}; only the structure needs rebuilding.
zip-concl-parcial = Partial recovery: { $integros } intact, { $com_erros } with errors, { $parciais } partial and { $perdidos } lost (about { $pct }% of the data).
zip-concl-irrecuperavel = I found no usable content in this file.
zip-obs-trecho-sumiu = the data lay in a stretch that no longer exists
zip-principal-perdido = { $nome } is lost: it is the part that holds the document's content, so the copy is without that content.
zip-obs-senha = password-protected: copied as it is, without checking
zip-obs-compressao = { $metodo } compression not supported yet: copied as it is
zip-obs-sem-crc = no CRC to check against
zip-obs-crc-diferente = read to the end, but the content does not match the original (different CRC)
zip-obs-acaba-no-comeco = the data ends right at the start
zip-obs-cortado = the file was cut in the middle of this item; I saved the first part
zip-obs-ilegivel = the data becomes unreadable partway ({ $erro }); I saved what came before
zip-gravando = Writing the repaired file to { $caminho }
zip-item-perdido = { $nome }: lost, left out ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } saved — { $obs }.
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = the package stores this file’s name twice and one copy was damaged; the other says “{ $nome }”
zip-validacao-ok = Checked with an independent reader: the zip opens and { $total ->
    [one] its { $total } inner file reads without errors.
   *[other] all { $total } inner files read without errors.
}
zip-validacao-parcial = The zip opens, and { $ok } of { $total } inner files read without errors; the others could not be read in full.
zip-validacao-falhou = The written file did not open in the independent reader: { $erro }
deflate-parou = the deflate stream stopped making progress
deflate-invalido = invalid deflate: { $erro }
deflate-erro-distancia = a repeat points back before the start of the data
deflate-erro-bloco-guardado = the length of an uncompressed block is corrupted
deflate-erro-tipo-bloco = a compressed block has a type that does not exist
deflate-erro-tabela = the code table of a block is corrupted
deflate-erro-codigo = a code is missing from its block's table
deflate-erro-dicionario = the data ask for a dictionary that does not come with them
deflate-erro-generico = the compressed data are corrupted
tamanho-desconhecido = unknown size
zip-obs-dados-de-outro = this file's data lie inside another file's data in the package; not copied
zip-sobrepostos = { $n ->
    [one] { $n } inner file points at the data of another; it was not copied, so that the copy cannot grow without end.
   *[other] { $n } inner files point at the data of others; they were not copied, so that the copy cannot grow without end.
}
zip-bomba = The package expands far beyond what a file of this size can hold (a compression bomb); I stopped without writing the copy.

## PDF engine

pdf-examinando = Examining the PDF ({ $tamanho }).
pdf-cabecalho = PDF header version { $versao } found.
pdf-bytes-antes = There are { $n } stray bytes before the start of the PDF.
pdf-sem-cabecalho = The "%PDF" header is gone. I will look for the objects anyway.
pdf-varredura = Scan: { $n } objects found in the file, { $problemas } with problems.
pdf-criptografado = The PDF is protected (encrypted). Its data will be kept as it is, without decompressing.
pdf-objeto-problema = Object { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = I found no usable PDF object in this file.
pdf-sem-paginas = I found loose objects, but no page. A PDF cannot be put together.
pdf-pagina = Page { $n }
pdf-concl-nenhuma = The PDF has no recoverable page.
pdf-concl-saudavel = { $total ->
    [one] The PDF is healthy: { $total } page, structure checked.
   *[other] The PDF is healthy: { $total } pages, structure checked.
}
pdf-concl-reparavel = { $total ->
    [one] It can be fully repaired: { $total } page is whole, only the structure needs rebuilding.
   *[other] It can be fully repaired: all { $total } pages are whole, only the structure needs rebuilding.
}
pdf-concl-parcial = Partial recovery: { $integras } of { $total } pages whole, { $parciais } with parts missing and { $perdidas } lost.
pdf-sem-startxref = The end of the PDF is gone (no "startxref"): the file was cut or was never fully written.
pdf-sem-eof = The "%%EOF" end marker is missing.
pdf-xref-ilegivel = The table position at the end of the PDF cannot be read.
pdf-xref-fora = The position table is not where the PDF says (byte { $pos }).
pdf-xref-errada = The position table is wrong: { $erradas } of { $total } objects are not where it says.
pdf-xref-ok = Position table checked: { $n } objects in the right place.
pdf-obs-fluxo-cortado = stream cut: { $salvos } saved of { $total }
pdf-obs-dicionario = unreadable dictionary
pdf-obs-dicionario-resgatado = damaged dictionary: what still reads was kept
pdf-obs-fluxo-sobreposto = stream with other data written into its middle: what still reads was kept
pdf-obs-valor-ilegivel = unreadable value
pdf-obs-objeto-cortado = object cut in the middle
pdf-pacote-nao-suportado = Object stream { NUMBER($num, useGrouping: 0) } uses an unsupported compression.
pdf-obs-pacote-cortado = it was in a compressed object stream that was cut
pdf-obs-pacote-danificado = it was in a damaged compressed object stream: its value may hold wrong bytes
pdf-obs-valor-cortado = value cut inside the object stream
pdf-pacotes = { $pacotes } compressed object streams opened: { $n } objects.
pdf-catalogo-varredura = The trailer does not point to the catalog; I found the catalog by scanning.
pdf-catalogo-refeito = The PDF's catalog was gone; it was rebuilt.
pdf-arvore-refeita = The page tree was broken; it was rebuilt with the { $n } pages found.
pdf-obs-trocado-vazio = lost object, replaced by an empty one
pdf-buracos = { $n ->
    [one] { $n } object referred to in the PDF is gone (text, image or font); an empty one stands in its place.
   *[other] { $n } objects referred to in the PDF are gone (text, images or fonts); empty ones stand in their place.
}
pdf-obs-pagina-sumiu = the page object is gone
pdf-obs-conteudo-sumiu = the page's content is gone
pdf-obs-conteudo-parcial = part of the page's content was lost
pdf-vazio = The file is empty (0 bytes): there is no PDF to recover.
pdf-nao-e-pdf = This does not look like a PDF: it has neither the "%PDF" header nor any PDF object. It may be a file of another type with the wrong name.
pdf-senha = The PDF is protected by a password: without it its content cannot be read, checked or repaired. Open it with the password in the program it came from and save an unprotected copy.
pdf-conteudo-danificado = Damaged page content streams: { $n }. What still reads in each was kept.
pdf-conteudo-limite = Pages with more content than the reading limit: { $n }. They were not checked.
pdf-obs-conteudo-limite = content beyond the reading limit; not checked
pdf-concl-parcial-limite = Partial recovery: { $integras } of { $total } pages whole, { $parciais } with parts missing, { $perdidas } lost and { $alem } beyond the reading limit, unchecked.
pdf-conferencia-sem-paginas = the reader opened the copy but found no page in it
pdf-conferencia-referencias = page { $n } cites more content streams than the reading limit ({ $limite })
pdf-conferencia-bytes = the content of page { $n } goes past the reading limit once unpacked
pdf-outro-documento = After the end of this PDF there is another whole PDF stuck to it ({ $tamanho }). It is another file: it was left out of the copy.
pdf-recursos-danificados = Pictures, fonts or other data the pages use are damaged: { $n }. What still reads in each was kept.
pdf-objetos-alheios = Objects of another PDF written over the middle of this one: { $n }. They are not part of it and were left out.

## Legacy Office engine (doc, xls, ppt, msg)

ole2-planilha-padrao = Sheet{ $n }
ole2-obs-setor-livre = the chain points to a sector marked as free
ole2-obs-voltas = the chain runs in circles (repeated sector)
ole2-obs-setor-fora = sector { NUMBER($setor, useGrouping: 0) } is outside the table
ole2-obs-sequencia = { $problema }; read in sequence from the first sector (stretches may be swapped)
ole2-obs-corrente-curta = chain too short
ole2-obs-acaba-antes = the file ends early: { $lido } of { $total }
ole2-obs-fora-do-arquivo = part of the data lay outside the file
ole2-examinando = Examining the legacy Office document ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = I could not build the new container: { $erro }
ole2-concl-nada = The document has no usable content.
ole2-concl-saudavel = The document is healthy: { $total } inner parts, all checked.
ole2-concl-reparavel = It can be fully repaired: the content is whole, only the structure needs rebuilding.
ole2-concl-parcial = Partial recovery: { $integras } parts whole, { $com_erros } with possible errors, { $parciais } incomplete and { $perdidas } lost.
ole2-pequeno = The file is too small to be a legacy Office document.
ole2-assinatura = The signature at the start of the file is damaged. I will try to read it anyway.
ole2-setor-invalido = The header gives an invalid sector size ({ $valor }); I will use 512.
ole2-fat-incompleta = The sector table (FAT) is incomplete: { $lidas } of { $total } pieces.
ole2-fat-fora = { $n ->
    [one] { $n } piece of the sector table lay outside the file (file cut short).
   *[other] { $n } pieces of the sector table lay outside the file (file cut short).
}
ole2-cortado = The file seems cut short: { $n } sectors in use lie past its end.
ole2-diretorio-danificado = The inner directory is damaged: { $problema }.
ole2-diretorio-achado = I found the directory by searching the whole file.
ole2-diretorio-sumiu = The inner directory is gone: there is no way to know where each part of the document begins.
ole2-diretorio-lido = Directory read: { $n } entries.
ole2-mini-danificado = The block of small parts is damaged: { $problema }.
ole2-minifat-danificada = The table of small parts is damaged: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } part was detached from the directory tree; it was reused.
   *[other] { $n } parts were detached from the directory tree; they were reused.
}
ole2-obs-sem-dados = no data
ole2-sem-1table = The Word table (1Table) is missing: Word may not open the file, but the text can be saved.
ole2-sem-current-user = The PowerPoint part "Current User" is missing.
ole2-tipo-word = Word document
ole2-tipo-excel = Excel spreadsheet
ole2-tipo-powerpoint = PowerPoint presentation
ole2-tipo-outlook = Outlook message
ole2-tipo-documento = document
ole2-reconhecido = Content recognised: { $tipo }.
ole2-parte-planilha = Sheet "{ $nome }"
ole2-obs-celulas = { $n } cells saved (values, without formatting or formulas)
ole2-concl-xlsx = The spreadsheet's structure was lost, but { $celulas } cells from { $planilhas ->
    [one] { $planilhas } sheet were saved
   *[other] { $planilhas } sheets were saved
} into a new spreadsheet (.xlsx), without formatting.
ole2-sufixo-dados = recovered data
ole2-sufixo-texto = recovered text
ole2-parte-texto = Document text
ole2-obs-paragrafos = { $n } paragraphs saved, without formatting or images
ole2-concl-docx = The document's structure was lost, but its text ({ $n } paragraphs) was saved into a new document (.docx), without formatting.
ole2-concl-nada-texto = Neither structure nor readable text is left in this document.
ole2-obs-trechos = { $n } stretches of text saved, without formatting
ole2-concl-txt = The document's structure was lost, but the readable stretches of text were saved into a .txt file.
ole2-obs-leitura-demais = the directory points to more data than the file holds; this part was left out
ole2-obs-continuacao = { $problema }; read along the chain as far as it goes, then from the sectors after it (stretches may be swapped)
ole2-entradas-perdidas = { $n ->
    [one] The directory names { $n } part that no sector holds any more; it was lost.
   *[other] The directory names { $n } parts that no sector holds any more; they were lost.
}
ole2-parte-entrada = Directory entry { NUMBER($id, useGrouping: 0) }
ole2-obs-entrada-perdida = no sector holds this directory entry any more
ole2-nomes-consertados = { $n ->
    [one] { $n } part name was damaged and has been mended.
   *[other] { $n } part names were damaged and have been mended.
}
ole2-sem-principal = The document's main part is missing: the container alone would show nothing of it, so I looked for the content in the file's bytes.
ole2-principal-danificado = The main part "{ $nome }" is damaged: the content found in the file's bytes gives more than it does.
ole2-prefixo = There are { $tamanho } of other data before the start of the document; they were left out.
ole2-protegido = The document is protected by a password: the copy still asks for the same password.
ole2-concl-protegido = The document is protected by a password: without it, the encrypted content can be neither read nor rescued.
ole2-concl-outro-tipo = This file is not a legacy Office document: its content is of another type ({ $tipo }).
ole2-concl-nao-conferido = The copy was built, but the independent reader read only { $ok } of its { $total } parts.
ole2-obs-registros = the content's own records do not hold together: a reader may not show the document
ole2-fat-achada = { $n ->
    [one] Found { $n } piece of the sector table by searching the whole file.
   *[other] Found { $n } pieces of the sector table by searching the whole file.
}
ole2-corte-mini = The header says small parts go up to { $valor } bytes, but where the parts lie shows the limit of 4096; 4096 was used.

## Audio and video (common)

val-sem-trilha-audio = no audio track
val-audio-ilegivel = no stretch of audio could be read
parte-som = Sound (0:00 to { $fim })
audio-concl-parcial = { $tempo } of sound can be saved.

## WAV engine

wav-examinando = Examining the WAV audio ({ $tamanho }).
wav-zerado = The file is all zeros: there is no sound to recover.
wav-riff = The start of the file ("RIFF/WAVE") is damaged.
wav-tamanho-zerado = The total size in the header is zero (recording interrupted).
wav-tamanho-diferente = The total size in the header ({ $declarado }) does not match the file ({ $real }).
wav-lixo-entre-blocos = There were { $tamanho } of stray data between the chunks; they were skipped.
wav-formato-zerado = The format chunk is zeroed; I will assume CD audio (44.1 kHz, 16 bits, stereo).
wav-formato-estragado = The format chunk is damaged (its values describe no sound); I will assume CD audio (44.1 kHz, 16 bits, stereo).
wav-amostra-corrigida = The size of each sample in the header was wrong; corrected.
wav-subformato-corrigido = The sound type in the extended header was damaged; corrected.
wav-taxa-corrigida = The header's sample rate and byte rate disagree; the sound was read at { $taxa } Hz.
wav-sem-formato = The chunk that gives the sound format is gone; I will assume CD audio (44.1 kHz, 16 bits, stereo).
wav-formato = Format: { $taxa } Hz, { $bits } bits, { $canais ->
    [one] { $canais } channel
   *[other] { $canais } channels
}{ $pcm }.
wav-sem-data = The marker of the sound chunk is gone; the sound was read from the end of the header.
wav-data-zerado = The sound size in the header is zero (recording interrupted).
wav-cortado = The file was cut: the header promises { $prometido } of sound and there is { $real }.
wav-sem-som = There is no sound recorded in this file.
wav-obs-faltam = about { $tempo } missing from the end
wav-obs-presumido = format assumed: if the sound plays too fast or as noise, the original was different
wav-concl-saudavel = The audio is healthy: { $tempo } of sound.
wav-concl-reparavel = It can be fully repaired: { $tempo } of sound, only the header needs to be rebuilt.
wav-sete-bits = Every byte of the sound lost its top bit (a 7-bit transfer): every sample is distorted and cannot be restored.
wav-crlf = The sound went through a copy in text mode, which turned every LF into CR LF: from { $tempo } on the samples are shifted and distorted.
wav-obs-sete-bits = every sample lost its top bit
wav-concl-sete-bits = The copy holds { $tempo } of sound, but all of it distorted (a 7-bit transfer): nothing of it is as it was.
validacao-som-ok = Checked with an independent reader: the { $tempo } of sound decode without errors.
validacao-som-parcial = The repaired file opens; { $ok } of { $total } of sound decode without errors.
parte-som-trecho = Sound ({ $inicio } to { $fim })
obs-quadros = { $n ->
    [one] { $n } frame
   *[other] { $n } frames
}

## MP3 engine

mp3-examinando = Examining the MP3 music ({ $tamanho }).
mp3-etiqueta-ok = Tag with title, artist and cover intact ({ $tamanho }).
mp3-etiqueta-ruim = The tag at the start (title, artist, cover) is damaged and confuses players; it will be removed.
mp3-nada = I found no stretch of MP3 sound in this file.
mp3-concl-so-etiquetas = The file holds only tags (title, artist, cover) and no MP3 sound.
mp3-concl-camada-reservada = The sound frames of this file declare a reserved MPEG layer in their headers (a value that does not exist): no player can decode them, and there is no telling which layer was right.
mp3-lixo-antes = There were { $tamanho } of stray data before the music starts.
mp3-comeco-zerado = The start of the file is zeroed ({ $tamanho }) where there was sound: about { $tempo } from the beginning is lost.
mp3-preenchimento = After the last frame there were { $tamanho } of zeros (padding, not sound); removed.
mp3-formato = MPEG { $versao } layer { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Damaged stretch at { $tempo }: the sound skips that piece and goes on.
mp3-lixo-fora = { $tamanho } of damaged data will be left out.
mp3-parte-estragados = Damaged stretches
mp3-parte-danificados = Damaged frames (kept as they are)
mp3-obs-sem-som = no usable sound
mp3-parte-fim = Cut-off end of the sound
mp3-obs-fim-desconhecido = nothing in the file says how long the sound was
mp3-cortado = The file ends in the middle of a frame (copy or download interrupted); the end may be missing.
mp3-concl-saudavel = The music is healthy: { $tempo } of sound.
mp3-concl-reparavel = It can be fully repaired: { $tempo } of sound.
mp3-concl-parcial-trechos = { $tempo } of sound can be saved; the damaged stretches are left out.
mp3-concl-parcial-final = { $tempo } of sound can be saved; the end of the file was cut off.
mp3-duracao-corrigida = The duration recorded in the file was wrong (players would show the wrong time); corrected.

## MP4/MOV engine

mp4-lixo-entre = There were { $tamanho } of stray data between the parts of the video; removed.
mp4-offsets-deslocados = The sample addresses count from where the video really starts, { $tamanho } in; they were corrected in the copy.
mp4-amostras-danificadas = The { $nome } track has { $n } frames whose data are damaged inside (zeroed or overwritten); they were copied as they are and will look or sound wrong.
mp4-obs-danificadas = damaged frames: { $ruins } of { $total }
mp4-concl-danificado = { $tempo } of video can be saved, but some frames are damaged inside and will look or sound wrong.
mp4-lixo-fim = The end of the file holds { $tamanho } of stray data; removed.
mp4-outro-arquivo = Another file ({ $tamanho }) follows the video, appended to its end; it is not part of the video and was left out.
mp4-mdat-corrigido = The size of the video's data box was wrong (recording interrupted); corrected.
mp4-trilha-video = Video
mp4-trilha-som = Sound
mp4-trilha-legenda = Subtitles
mp4-trilha-dados = Data
mp4-examinando = Examining the video ({ $tamanho }).
mp4-sem-mdat = I could not find the video's data ("mdat" box) in this file.
mp4-moov-cortado = The video's index ("moov" box, kept at the end) was cut off.
mp4-moov-sumiu = The video's index ("moov" box) is gone. This happens when a recording is interrupted (battery, full card, phone switched off).
mp4-parte-dados = Video and sound data
mp4-obs-sem-indice = the frames are in the file, but without the index there is no telling where each one starts
mp4-concl-sem-indice = The video's data is there, but its index is gone. Rebuilding it needs a reference video recorded by the same device with the same settings; this feature comes in a later version.
mp4-moov-ilegivel = The video's index is unreadable.
mp4-obs-tabela-ilegivel = frame table unreadable; copied as it is
mp4-parte-trilha = { $nome } (0:00 to { $fim })
mp4-obs-quadros-faltam = { $boas } of { $total } frames; the last { $tempo } are missing
mp4-cortado = The file was cut off: some of the frames the index lists are not in the file.
mp4-tabelas-incoerentes = The frame tables of the { $nome } track do not agree with each other (a count promises more than the table holds); they were rebuilt with only the frames they describe.
mp4-tabelas-desencontradas = The frame tables of the { $nome } track do not agree with each other: there is no telling where each frame lies, and the track was copied as it is.
mp4-concl-saudavel = The video is healthy: { $tempo } long.
mp4-concl-reparavel = It can be fully repaired: { $tempo } of video.
mp4-concl-parcial = { $tempo } of video can be saved, up to the point where the file was cut off.
mp4-concl-parcial-trilha = { $tempo } of video can be saved; the index of one track is damaged and that track was copied as it is, unchecked.
mp4-parte-fragmentos = { $n ->
    [one] { $n } video fragment
   *[other] { $n } video fragments
}
mp4-fragmento-cortado = The video's last fragment was cut off and is left out (a few seconds at the end).
mp4-fragmento-aparado = The video's last fragment was cut; the { $boas } of its { $total } frames that are whole in the file were kept.
mp4-parte-ultimo = Last fragment
mp4-obs-cortado = cut off
mp4-concl-frag-saudavel = The video is healthy: { $n } fragments.
mp4-concl-frag-nada = No fragment of the video is whole.
mp4-concl-nada-lido = No stretch of the video could be read: there is nothing of it to save.
mp4-concl-frag-parcial = { $n ->
    [one] { $n } video fragment can be saved.
   *[other] { $n } video fragments can be saved.
}
val-mp4-sem-moov = the video's index was not found in the result
val-mp4-moov-ilegivel = the video's index became unreadable
val-mp4-sem-quadros = the video has no frames
mp4-validacao-ok = Checked with an independent reader: the file opens and all its frames ({ $n }) decode without errors.
mp4-validacao-parcial = The repaired file opens; { $ok } of { $total } frames decode without errors.

## Images (common)

val-imagem-sem-pixels = the image has no pixels
val-jpeg-linhas-alem-dos-dados = the photo declares { $total } rows, more than its data can hold; only the first { $linhas } were read
dimensoes = { $largura } x { $altura } pixels
parte-imagem = Image ({ $dims })
obs-linhas = { $linhas } of { $total } rows
imagem-concl-saudavel = The image is healthy ({ $dims }).
imagem-concl-reparavel = The image can be fully repaired ({ $dims }).
imagem-curta = The file holds only { $tamanho }: too little to contain an image, so there is nothing to recover.

## BMP engine

bmp-examinando = Examining the BMP image ({ $tamanho }).
bmp-cabecalho = The header of the BMP image is damaged.
bmp-assinatura = The "BM" signature at the start was damaged; corrected.
bmp-posicao = The position of the pixels in the header was wrong; corrected.
bmp-cortada = The image was cut off: { $linhas } of { $total } rows are in the file; the rest stays black.
bmp-tamanho = The file size in the header was wrong; corrected.
bmp-planos = The number of colour planes in the header was wrong; corrected.
bmp-rle-estragado = The image's compressed data is damaged (a run goes past the end of its row): the pixels after it are lost.
bmp-rle-incompleto = The image's compressed data is damaged or cut: only { $linhas } of { $total } rows could be read; the rest takes the palette's first colour.
bmp-cores-demais = The header says the image uses { $cores } colours, more than { $bits } bits per pixel allow; corrected.
bmp-embutida = The BMP image holds a JPEG or PNG picture inside it, which no reader here decodes; it was copied as it is, unchecked.
bmp-concl-embutida = The file can be saved as it is, but the image could not be checked ({ $dims }).
bmp-concl-parcial = The part of the image that is in the file can be saved ({ $dims }).
bmp-dimensoes-invalidas = The BMP header says the image is { $largura } x { $altura } pixels, which cannot be; without the right size the image cannot be drawn.
bmp-compressao-invalida = The BMP header names a compression type that does not exist ({ NUMBER($codigo, useGrouping: 0) }); without it the pixels cannot be read.
bmp-bits-invalidos = The BMP header gives { $bits } bits per pixel, a value that does not exist; without it the pixels cannot be read.
bmp-rle-bits = The BMP image's header names run-length compression with { $bits } bits per pixel, a combination no program reads; without it the pixels cannot be read.
bmp-bits-sem-leitor = The BMP image's header names { $bits } bits per pixel, a rare layout image programs do not read; the pixels cannot be checked.
bmp-altura-impossivel = The header says the image has { $total } rows, but the file holds data for not even one whole row: the header is what is damaged, and nothing is left to show.
bmp-altura-corrigida = The header said the image has { $total } rows, but the file holds only { $linhas }: the header was what was damaged, and its height was corrected.
bmp-crlf = The image went through a text-mode transfer, which put an extra byte before every line break and shifted the pixels; the { $tamanho } inserted were removed.
bmp-zeros-fim = { $tamanho } of zeros after the end of the image (padding left by the disk or the copy) were removed.
bmp-outro-arquivo = After the end of the image there are { $tamanho } of another file, which is not part of it; they were left out.
bmp-bytes-inseridos = The file is { $tamanho } longer than its header declares: bytes were inserted somewhere, and the pixels after that point are shifted.
bmp-obs-deslocados = pixels shifted after an unknown point

## GIF engine

gif-examinando = Examining the GIF image ({ $tamanho }).
gif-comeco = The start of the GIF image is damaged.
gif-lixo-antes = There were { $tamanho } of stray data before the start of the GIF image; they were left out.
gif-parte-quadros = { $n ->
    [one] { $n } whole frame ({ $dims })
   *[other] { $n } whole frames ({ $dims })
}
gif-parte-ultimo = Last frame
gif-obs-cortado = cut off: only the top part shows
gif-lixo = There is stray data after the last frame; it was removed.
gif-sem-fim = The image was cut off and lost its end mark.
gif-concl-nada = No frame of the image could be saved.
gif-concl-saudavel = { $n ->
    [one] The image is healthy ({ $dims }, { $n } frame).
   *[other] The image is healthy ({ $dims }, { $n } frames).
}
gif-concl-reparavel = { $n ->
    [one] It can be fully repaired ({ $dims }, { $n } frame).
   *[other] It can be fully repaired ({ $dims }, { $n } frames).
}
gif-concl-parcial = { $n ->
    [one] { $n } whole frame and part of the last one can be saved.
   *[other] { $n } whole frames and part of the last one can be saved.
}
gif-quadro-descartado = The last frame was cut off too early to be saved and was left out.
gif-parte-estragados = Frames with damaged data: { $n }
gif-obs-estragados = saved as far as they could be read; the rest is left empty
gif-quadros-estragados = The data of some frames is damaged in the middle (frames: { $n }); each was saved as far as it could be read and the rest was left empty.
gif-quadros-perdidos = Some frames are damaged right at their start and were left out (frames: { $n }).
gif-concl-estragados = The image can be saved, but not whole (whole frames: { $n }; damaged frames: { $estragados }).
gif-quadros-nao-conferidos = Large, highly compressed frames were not decoded in this examination (frames: { $n }); the repair's check reads them whole.
gif-tela-vazia = The image declares a screen with no width or no height: no program shows its frames.
gif-concl-tela-vazia = The frames were saved (frames: { $n }), but the image's screen has no size and programs do not show it.
gif-tela-refeita = The start of the image (the screen size and the global palette) was zeroed; the screen was rebuilt as { $dims } from the frames, which carry palettes of their own.
gif-tela-refeita-cinza = The start of the image (the screen size and the global palette) was zeroed; the screen was rebuilt as { $dims } from the frames, and frames without a palette of their own are shown in shades of grey.
gif-concl-tela-refeita = The frames were saved (frames: { $n }) on a rebuilt screen ({ $dims }), but the start of the image was lost.
gif-obs-descartado = cut too early: left out
gif-concl-perdido-no-corte = The whole frames can be saved (frames: { $n }; { $dims }), but the image was cut and the next frame was lost.
gif-concl-sem-fim = The frames in the file can be saved (frames: { $n }; { $dims }), but the image was cut: whatever came after, perhaps more frames, was lost.

## PNG engine

png-examinando = Examining the PNG image ({ $tamanho }).
png-modo-texto = The signature at the start was changed by a text-mode transfer; other parts of the image may be changed too.
png-assinatura = The signature at the start of the image is damaged.
png-lixo = { $tamanho } of stray data between the blocks were skipped.
png-bloco-opcional = Optional block "{ $bloco }" damaged, removed.
png-crc = { $n ->
    [one] { $n } block with a wrong check (CRC); many programs refuse the image because of it.
   *[other] { $n } blocks with a wrong check (CRC); many programs refuse the image because of it.
}
png-sem-ihdr = The block that gives the image's size and colours (IHDR) is missing.
png-concl-sem-ihdr = Without the header there is no way to know how to draw the image.
png-ihdr-invalido = The block that gives the image's size and colours (IHDR) holds values no PNG image can have.
png-paleta-a-mais = There was an extra or misplaced palette (PLTE), which programs refuse; it was removed.
png-bloco-critico = The { $bloco } block says it is essential, but no program knows it and all refuse the image because of it; it was removed.
png-concl-sem-paleta = Without the palette, the image's colours cannot be known.
png-sem-paleta = The image is made of colours from a palette, but the palette (PLTE) is missing or damaged.
png-sem-pixels = The image has no pixel data.
png-sem-fim = The image's end mark is missing (file cut off).
png-estragado-comeco = The image data is damaged right at the start; almost nothing could be read.
png-concl-nada = No visible part of the image is left.
png-cortada = The image was cut off: about { $linhas } of { $total } rows are in the file; the rest stays black or transparent.
png-fim-comprimido = The compressed data does not end properly, but all the pixels are there.
png-dados-estragados = The image data is damaged (a block's check does not match): only the first { $linhas } of { $total } rows can be trusted; the ones below may look scrambled or black.
png-dimensoes-corrigidas = The dimensions in the header did not match the image data; they were corrected to { $dims }.
png-concl-parcial = The top part of the image can be saved ({ $dims }).
png-zeros-fim = { $tamanho } of zeros after the end of the image (padding left by the disk or the copy) were removed.
png-outro-arquivo = After the end of the image there are { $tamanho } of another file ({ $tipo }), which is not part of it; they were left out.
png-dados-depois = There were { $tamanho } of stray data after the end of the image; they were left out.
png-quadros-perdidos = Animation frames whole in the file: { $n } of { $total }; the others were lost (file cut or damaged) and were left out.
png-parte-animacao = Animation ({ $dims })
png-obs-quadros = { $n } of { $total } frames
png-concl-quadros = { $n } of { $total } frames of the animation can be saved ({ $dims }).

## JPEG engine

jpeg-bloco-exif = camera information (EXIF)
jpeg-bloco-jfif = JFIF header
jpeg-bloco-icc = colour profile
jpeg-bloco-photoshop = Photoshop information
jpeg-bloco-comentario = comment
jpeg-bloco-app = extra data APP{ $n }
jpeg-bloco-outro = block { $codigo }
jpeg-examinando = Examining the JPEG photo ({ $tamanho }).
jpeg-sem-comeco = The start of the photo is gone (the tables that say how to decode it). Rebuilding it needs a reference photo from the same camera; that feature comes in a later version.
jpeg-concl-sem-comeco = I could not find the start of the photo in this file.
jpeg-lixo-antes = There were { $tamanho } of stray data before the start of the photo.
jpeg-lixo-pulado = { $tamanho } of stray data skipped.
jpeg-bloco-estragado = The { $bloco } block is damaged and makes many programs refuse the photo; it was removed.
jpeg-obs-retirado = damaged, removed
jpeg-sem-tabelas = The tables that say how to decode the photo are missing. Rebuilding them needs a reference photo from the same camera; that feature comes in a later version.
jpeg-concl-sem-tabelas = The photo cannot be decoded without the tables at its start.
jpeg-sem-varredura = The photo has its tables and header but no image data after them.
jpeg-concl-sem-varredura = There is no image to save: the photo ends before its image data.
jpeg-sem-huffman = The photo has no Huffman tables of its own (common in video cameras).
jpeg-zeros-fim = { $tamanho } of zeros after the end of the photo were removed.
jpeg-cortada = The photo was cut off (interrupted copy): the bottom part may show grey.
parte-foto = Photo ({ $dims })
jpeg-obs-baixo = bottom part missing
jpeg-concl-saudavel = The photo is healthy ({ $dims }).
jpeg-concl-reparavel = The photo can be fully repaired ({ $dims }).
jpeg-concl-parcial = The top part of the photo can be saved ({ $dims }).
jpeg-huffman-estragada = A Huffman table (which tells how to decode the photo) is damaged; it was replaced by the standard table, and the photo may show wrong colours or shapes.
jpeg-obs-huffman = decoded with the standard table
jpeg-concl-huffman = The photo can be opened with the standard table in place of the damaged one, but it may show wrong colours or shapes ({ $dims }).
jpeg-quantizacao-padrao = A quantisation table (which sets the strength of each detail and colour of the photo) was zeroed or lost; the standard table was put in its place, and the photo's colours and contrast are only approximate.
jpeg-obs-quantizacao = approximate colours (standard table)
jpeg-concl-quantizacao = The photo can be opened with the standard table in place of the lost one, but its colours and contrast are only approximate ({ $dims }).
jpeg-segmento-estragado = The photo's { $codigo } block is damaged and no program reads what follows it; the photo was saved up to there.
jpeg-varredura-zeros = A stretch of { $tamanho } of zeros in the middle of the photo's data: that part of the picture is lost and may look blurred, shifted or grey.
jpeg-reinicio-fora-de-ordem = The restart markers of the photo's data are out of order (a stretch was lost or damaged): part of the picture may look shifted or grey.
jpeg-varredura-estragada = The photo's data is damaged in a stretch the decoder cannot read properly: that part of the picture may look blurred, shifted or with wrong colours.
jpeg-obs-varredura = a damaged stretch
jpeg-concl-varredura = The photo can be opened, but a stretch of it is damaged and may look blurred, shifted or grey ({ $dims }).

## Text engine (txt, csv, json, xml, html, rtf...)

texto-examinando = Examining the text ({ $tamanho }).
texto-utf16 = Text in UTF-16; the result comes out in UTF-8, which every program reads.
texto-zeros = { $n ->
    [one] { $n } zeroed stretch, { $tamanho } in all, was removed (disk fault or interrupted write).
   *[other] { $n } zeroed stretches, { $tamanho } in all, were removed (disk fault or interrupted write).
}
texto-latin1-misturado = { $n ->
    [one] { $n } accented character in another encoding (Latin-1) in the middle of the UTF-8; converted.
   *[other] { $n } accented characters in another encoding (Latin-1) in the middle of the UTF-8; converted.
}
texto-latin1 = Text in Latin-1 (Windows-1252), common on older systems.
texto-json-fechado = The JSON was cut off in the middle; the open lists and objects were closed.
texto-json-erros = The JSON has an error that cannot be corrected automatically, at line { $linha }, column { $coluna }.
texto-xml-erros = The XML has an error that cannot be corrected automatically, at line { $linha }, column { $coluna }.
texto-rtf-erros = The RTF has an error that cannot be fixed automatically, at line { $linha }, column { $coluna }.
texto-json-vazio = The JSON was cut off before its first complete value; no data is left to save.
texto-xml-fechado = The file was cut off in the middle; the open tags were closed.
texto-rtf-fechado = The RTF was cut off in the middle; it was closed so that Word can open it.
texto-linhas = { $n ->
    [one] { $n } line
   *[other] { $n } lines
}
texto-parte = Text ({ $linhas })
texto-obs-final = the end that was cut off does not come back
texto-obs-erro = error at line { $linha }, column { $coluna }
texto-concl-nada = The file has no usable text.
texto-concl-saudavel = The file is healthy ({ $linhas }).
texto-concl-reparavel = It can be fully repaired ({ $linhas }).
texto-concl-parcial = The text can be saved up to the point where it was cut off ({ $linhas }).
texto-concl-erros = The whole text was saved ({ $linhas }), but it has an error at line { $linha }, column { $coluna }, and programs may refuse the file.
texto-utf16-mantido = Text in UTF-16 with its byte-order mark, which programs read; it stays as it is.
texto-lixo-inicio = { $tamanho } of stray bytes before the start of the text were removed.
texto-lixo-fim = The text was cut off and followed by { $tamanho } of stray bytes, which were removed.
texto-estragos = { $n ->
    [one] { $n } stretch damaged by stray bytes, { $tamanho }, was removed; the text that stood there does not come back.
   *[other] { $n } stretches damaged by stray bytes, { $tamanho } in all, were removed; the text that stood there does not come back.
}
texto-obs-estragos = the damaged stretches were removed and do not come back
texto-utf16-soltos = { $n ->
    [one] { $n } stray byte inside the UTF-16 (put there by a transfer or by the disk) threw the text out of step; it was removed and the text after it lines up again.
   *[other] { $n } stray bytes inside the UTF-16 (put there by a transfer or by the disk) threw the text out of step; they were removed and the text after them lines up again.
}
texto-sete-bits = The text went through a 7-bit transfer, which cleared the highest bit of every byte: the characters outside ASCII (accented letters and others) are wrong and do not come back.
texto-concl-estragos = The text can be saved, except for the damaged stretches ({ $linhas }).
texto-latin1-convertido = The text should be in UTF-8 but is in Latin-1 (Windows-1252); it was converted to UTF-8.
texto-codificacao = Text in the { $codificacao } encoding, older than Unicode and common on older systems; read in it.
texto-codificacao-convertida = The text should be in UTF-8 but is in { $codificacao }; it was converted to UTF-8.
texto-utf16-sem-marca = Text in UTF-16 without a byte-order mark, which programs read; it stays as it is.
texto-enchimento = { $tamanho } of zeros after the end of the text (disk padding) were removed; the text is whole.
texto-rtf-cabecalho = The start of the RTF was lost; the copy was given a new header (code page { NUMBER($pagina, useGrouping: 0) }) so programs open it.
val-rtf-chaves = open braces in the RTF
val-rtf-inicio = the RTF does not start with an RTF header
val-xml-erro = the XML does not open: { $erro } (line { $linha }, column { $coluna })

## File identification

ident-vazio = The file is empty (0 bytes). There is no content to recover.
ident-zerado = The beginning of the file is all zeros. This usually happens when the file was only partly written or the disk lost that stretch.
ident-outro-tipo = Judging by its content, this file's type is { $tipo } (.{ $ext }), not what its extension says.

## Format families

familia-zip = zip / modern Office
familia-ole2 = legacy Office (OLE2)
familia-pdf = PDF
familia-texto = text and data
familia-imagem = image
familia-audio = audio
familia-video = video
familia-compactado = archive
familia-cad = CAD and 3D
familia-fotoraw = RAW photo
familia-emailbanco = email and database
familia-fonte = font

## File types (description of each extension)

tipo-docx = Word document
tipo-docm = Word macro-enabled document
tipo-dotx = Word template
tipo-dotm = Word macro-enabled template
tipo-xlsx = Excel spreadsheet
tipo-xlsm = Excel macro-enabled spreadsheet
tipo-xltx = Excel template
tipo-xltm = Excel macro-enabled template
tipo-pptx = PowerPoint presentation
tipo-pptm = PowerPoint macro-enabled presentation
tipo-ppsx = PowerPoint slide show
tipo-potx = PowerPoint template
tipo-odt = LibreOffice text document
tipo-ods = LibreOffice spreadsheet
tipo-odp = LibreOffice presentation
tipo-odg = LibreOffice drawing
tipo-ott = LibreOffice text template
tipo-epub = EPUB e-book
tipo-xps = XPS document
tipo-oxps = OpenXPS document
tipo-vsdx = Visio diagram
tipo-pages = Pages document (Apple)
tipo-numbers = Numbers spreadsheet (Apple)
tipo-key = Keynote presentation (Apple)
tipo-3mf = 3D printing model
tipo-kmz = Google Earth map
tipo-cbz = Comic book
tipo-zip = ZIP archive
tipo-jar = Java program
tipo-apk = Android app
tipo-ipa = iOS app
tipo-war = Java web application
tipo-nupkg = NuGet package
tipo-rar = RAR archive
tipo-7z = 7-Zip archive
tipo-tar = TAR archive
tipo-gz = GZIP archive
tipo-tgz = Compressed TAR archive
tipo-bz2 = BZIP2 archive
tipo-xz = XZ archive
tipo-cab = Windows CAB archive
tipo-iso = ISO disc image
tipo-doc = Word 97-2003 document
tipo-dot = Word 97-2003 template
tipo-xls = Excel 97-2003 spreadsheet
tipo-xlt = Excel 97-2003 template
tipo-ppt = PowerPoint 97-2003 presentation
tipo-pps = PowerPoint 97-2003 slide show
tipo-pot = PowerPoint 97-2003 template
tipo-msg = Outlook message
tipo-vsd = Visio 2003 diagram
tipo-pub = Publisher publication
tipo-mpp = MS Project plan
tipo-pdf = PDF document
tipo-ai = Illustrator artwork
tipo-txt = Plain text
tipo-rtf = RTF formatted text
tipo-csv = CSV table
tipo-tsv = TSV table
tipo-html = Web page
tipo-htm = Web page
tipo-xml = XML data
tipo-json = JSON data
tipo-md = Markdown text
tipo-sql = SQL script
tipo-log = Event log
tipo-ini = INI configuration
tipo-eml = Email
tipo-ics = Calendar event
tipo-vcf = vCard contact
tipo-srt = Subtitles
tipo-jpg = JPEG photo
tipo-jpeg = JPEG photo
tipo-png = PNG image
tipo-gif = GIF image
tipo-bmp = BMP image
tipo-tif = TIFF image
tipo-tiff = TIFF image
tipo-webp = WebP image
tipo-heic = HEIC photo (iPhone)
tipo-heif = HEIF photo
tipo-psd = Photoshop image
tipo-ico = Icon
tipo-svg = SVG vector image
tipo-mp3 = MP3 music
tipo-wav = WAV audio
tipo-flac = FLAC audio
tipo-aac = AAC audio
tipo-m4a = M4A audio
tipo-ogg = OGG audio
tipo-opus = Opus audio
tipo-wma = Windows Media audio
tipo-aiff = AIFF audio
tipo-amr = AMR voice recording
tipo-mid = MIDI music
tipo-mp4 = MP4 video
tipo-mov = QuickTime video (iPhone)
tipo-m4v = M4V video
tipo-3gp = 3GP mobile phone video
tipo-avi = AVI video
tipo-mkv = Matroska video
tipo-webm = WebM video
tipo-wmv = Windows Media video
tipo-flv = Flash video
tipo-mts = AVCHD camcorder video
tipo-m2ts = Blu-ray/AVCHD video
tipo-mpg = MPEG video
tipo-ts = MPEG-TS video
tipo-dxf = DXF CAD drawing
tipo-dwg = AutoCAD drawing
tipo-dwf = DWF drawing
tipo-skp = SketchUp model
tipo-stl = STL 3D model
tipo-obj = OBJ 3D model
tipo-step = STEP CAD model
tipo-stp = STEP CAD model
tipo-igs = IGES CAD model
tipo-ifc = IFC BIM model
tipo-cr2 = Canon RAW photo
tipo-cr3 = Canon RAW photo
tipo-nef = Nikon RAW photo
tipo-arw = Sony RAW photo
tipo-dng = DNG RAW photo
tipo-orf = Olympus RAW photo
tipo-rw2 = Panasonic RAW photo
tipo-raf = Fujifilm RAW photo
tipo-pst = Outlook mailbox
tipo-ost = Outlook offline mailbox
tipo-mbox = MBOX mailbox
tipo-sqlite = SQLite database
tipo-db = Database
tipo-mdb = Access 2003 database
tipo-accdb = Access database
tipo-ttf = TrueType font
tipo-otf = OpenType font
tipo-woff = Web font

## Working on one file (app and command line)

tipo-nao-reconhecido = Unrecognized type
nao-consegui-ler-arquivo = Could not read the file: { $erro }
sem-motor = Repair for this file type is coming in a future version.
original-somente-leitura = Original opened read-only. Fingerprint saved (SHA-256 { $sha }…).
original-intacto = The original is exactly as it was (SHA-256 verified).
original-sumiu = The original is no longer at { $caminho }: it was deleted or moved during the work.
nao-foi-possivel-reparar = Could not repair: { $erro }
relatorio-falhou = Could not write the report: { $erro }
erro-criar-pasta = the folder { $caminho } could not be created ({ $erro })
erro-gravar-copia = the repaired copy { $caminho } could not be written ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = the disk is read-only
motivo-sem-espaco = there is no free space left on the disk
motivo-sem-permissao = there is no permission to write there
motivo-nome-ocupado = something that is not a folder already has that name
motivo-sistema = the system refused the operation (error { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = The repaired copy cannot be saved in { $caminho }: { $motivo }.
# The report sits next to the repaired copy, for example: photo (repaired).jpg - report.txt
nome-relatorio = report
nome-encurtado = The name was longer than the file system's limit of 255 bytes and was shortened: { $nome }

## Journal stages (report)

etapa-inicio = start
etapa-diagnostico = diagnosis
etapa-reparo = repair
etapa-validacao = validation
etapa-fim = end
etapa-extracao = extraction
