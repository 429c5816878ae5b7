# Tessel Repair — mensajes en español (es).
# El idioma de referencia es pt-BR: todos los ids de pt-BR deben existir aquí, con las mismas variables.

## Común

arquivo = archivo
sufixo-reparado = reparado
pasta-reparados = Reparados
nada-aproveitavel = ningún contenido aprovechable
nada-aproveitavel-motivo = ningún contenido aprovechable. { $motivo }
motivo-desconhecido = motivo desconocido
reparo-gravado = Archivo reparado guardado en { $caminho }
validacao-ok = Comprobado con un lector independiente: el archivo reparado se abre sin errores.
validacao-ok-partes = Comprobado con un lector independiente: se abre y { $n ->
    [one] su { $n } parte se lee
   *[other] sus { $n } partes se leen
} sin errores.
validacao-parcial = El archivo reparado se abre; { $ok } de { $total } partes se leen sin errores.
validacao-falhou = El lector independiente no pudo abrir el resultado: { $motivo }
val-achado-nao-abre = La copia reparada no se abre en el lector independiente: { $motivo }
val-achado-erro = El lector independiente abre la copia reparada, pero señala un error: { $motivo }
val-achado-partes = El lector independiente solo lee sin errores { $ok } de { $total } partes de la copia reparada.
val-achado-nada-lido = El lector independiente abre la copia reparada, pero no lee ninguna de sus partes.
val-achado-medida = El lector independiente lee entero solo una parte del contenido que el archivo declara en la copia reparada.
val-concl-nao-confirmado = Recuperación parcial: el lector independiente no confirma que la copia reparada esté completa.

## Motores

motor-zip = zip / Office moderno
motor-pdf = PDF
motor-ole2 = Office antiguo
motor-wav = audio WAV
motor-mp3 = audio MP3
motor-mp4 = vídeo MP4/MOV
motor-jpeg = foto JPEG
motor-png = imagen PNG
motor-gif = imagen GIF
motor-bmp = imagen BMP
motor-texto = texto y datos

## Zip: resumen del diagnóstico del zip

zip-bytes-antes = El archivo tiene { $n ->
    [one] { $n } byte extraño
   *[other] { $n } bytes extraños
} antes del comienzo del zip.
zip-sem-indice = El índice del final del archivo ha desaparecido (archivo cortado o final perdido).
zip-indice-incompleto = El índice del final del archivo está incompleto: enumera { $lidas } de { $declaradas ->
    [one] { $declaradas } elemento
   *[other] { $declaradas } elementos
}.
zip-final-zerado = El final del archivo está a ceros ({ $n } bytes).
zip-resumo-saudavel = El archivo está sano.
zip-resumo-reparavel = Se puede reparar por completo.
zip-resumo-parcial = Se puede recuperar una parte del contenido.
zip-resumo-irrecuperavel = No hay contenido aprovechable.

## Estado de las partes y veredicto

estado-integro = íntegro
estado-com-erros = con errores
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = sin comprobar
estado-refeito = reconstruido
veredito-saudavel = En buen estado
veredito-reparavel = Reparable
veredito-parcial = Recuperación parcial
veredito-irrecuperavel = Irreparable
sinal-verde = verde
sinal-amarelo = amarillo
sinal-vermelho = rojo

## Errores al abrir el original

erro-nao-encontrado = archivo no encontrado: { $caminho }
erro-nao-e-arquivo = no es un archivo: { $caminho }
erro-leitura = error de lectura: { $erro }
erro-original-mudou = el original cambió durante el trabajo (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = otro programa acortó el original durante el trabajo: { $caminho }
erro-caminho-longo = ruta demasiado larga para el sistema: { $caminho }
erro-leitura-arquivo = error de lectura en { $caminho }: { $erro }

## Informe (.txt)

rel-titulo = TESSEL REPAIR - INFORME DE REPARACIÓN
rel-original = Original
rel-tamanho = Tamaño
rel-resultado = Resultado
rel-situacao = Estado
rel-sinal = semáforo { $cor }
rel-situacao-nao-abre = { $situacao }; la copia no se abre en el lector independiente
rel-situacao-erro = { $situacao }; el lector independiente señala un error en la copia
rel-situacao-partes = { $situacao }; el lector independiente solo leyó sin errores { $ok } de { $total } partes de la copia
rel-situacao-nada-lido = { $situacao }; el lector independiente no leyó ninguna parte de la copia
rel-partes = Partes
rel-contagem = íntegras: { $integros }, con errores: { $com_erros }, parciales: { $parciais }, perdidas: { $perdidos }, sin comprobar: { $nao_conferidos }, reconstruidas: { $refeitos }
rel-recuperado = Recuperado
rel-recuperado-tudo = 100% del contenido
rel-recuperado-cerca = aproximadamente el { $pct }% del contenido
rel-recuperado-desconhecido = todo lo que aún quedaba en el archivo (se desconoce el tamaño original de la parte cortada)
rel-errado = QUÉ ESTABA MAL
rel-partes-titulo = PARTES DEL ARCHIVO
rel-passos = PASO A PASO
resumo-nome = resumen de la reparación
resumo-titulo = TESSEL REPAIR - RESUMEN DE LA REPARACIÓN
resumo-arquivos = Archivos indicados: { $n }
resumo-completo = reparado
resumo-parcial = recuperado en parte
resumo-nao-conferido = copia no comprobada
resumo-falhou = la reparación falló
resumo-sem-conserto = sin arreglo
resumo-saudavel = sano, se dejó como está
resumo-sem-motor = tipo aún sin reparación
resumo-desconhecido = tipo desconocido
resumo-copia = copia: { $saida }

## Motor de zip (Word, Excel y PowerPoint modernos, ODF, EPUB, zip)

zip-analisando = Analizando { $tamanho } de datos.
zip-assinatura-ok = El comienzo del archivo tiene la firma de zip (PK).
zip-sem-assinatura = El archivo no empieza con la firma de zip. El comienzo puede estar dañado; buscaré los archivos internos en el resto.
zip-final-zerado-diario = El final del archivo está a ceros ({ $tamanho }, el { $pct }% del archivo). Normalmente esto significa que la grabación o la copia se detuvo antes de terminar.
zip-indice-ok = El índice del final del zip está entero y enumera { $n ->
    [one] { $n } archivo
   *[other] { $n } archivos
}.
zip-indice-danificado = El índice del final del zip existe, pero está dañado: enumera { $declaradas ->
    [one] { $declaradas } archivo
   *[other] { $declaradas } archivos
} y solo pude leer { $lidas }.
zip-indice-ausente = No se encontró el índice del final del zip. Por eso Windows y otros programas dicen que el archivo está dañado. Encontraré cada archivo interno por su propia cabecera.
zip-prefixo = Hay { $tamanho } de datos antes del zip propiamente dicho.
zip-anexo-pacote = Después del final del documento, a partir del byte { $posicao }, hay { $tamanho } de otro archivo (un paquete { $tipo }). No forma parte del documento y queda fuera de la copia.
zip-preenchimento = Después del final del zip hay { $tamanho } de ceros que solo completan el último bloque del disco; esto no es un daño.
zip-estranhos = En un tramo dañado hay datos de otro archivo (un paquete { $tipo }; archivos internos suyos encontrados: { $n }). No forman parte del documento y quedan fuera de la copia.
zip-sem-nome = archivo { $n } del índice (nombre ilegible)
zip-obs-sem-nome = el índice cuenta este archivo, pero ni el índice ni el barrido lo encontraron
zip-varredura = { $n ->
    [one] El rastreo encontró { $n } cabecera de archivo interno.
   *[other] El rastreo encontró { $n } cabeceras de archivos internos.
}
zip-obs-alem-do-fim = el índice apunta más allá del final del archivo (tramo perdido)
zip-pelo-indice = { $n ->
    [one] Usé el índice para localizar { $n } archivo más cuya cabecera estaba dañada.
   *[other] Usé el índice para localizar { $n } archivos más cuyas cabeceras estaban dañadas.
}
zip-xml-fechado = { $nome }: XML cortado; se pueden aprovechar { $tamanho } cerrando las etiquetas que quedaron abiertas.
zip-obs-xml-fechado = XML cerrado para que se pueda abrir
zip-obs-xml-inutil = el tramo guardado no tiene XML aprovechable
zip-e-office = Por su contenido, es un documento de Office moderno (Word, Excel o PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome }: apunta a { $n } parte que se perdió. Quitaré esa referencia; si no, Office indica contenido ilegible.
   *[other] { $nome }: apunta a { $n } partes que se perdieron. Quitaré esas referencias; si no, Office indica contenido ilegible.
}
zip-obs-referencias = { $n ->
    [one] { $n } referencia a una parte perdida eliminada
   *[other] { $n } referencias a partes perdidas eliminadas
}
zip-peca-workbook = el índice del libro, que enumera las hojas
zip-peca-content-types = el mapa de tipos del documento
zip-peca-rels = el enlace al contenido principal
zip-peca-mimetype = el tipo del documento, que va al principio del archivo
zip-peca-manifesto = la lista de las partes del documento
zip-refazer-peca = Falta o está dañado { $nome } ({ $descricao }). Sin él Office rechaza el archivo; lo reconstruiré.
zip-obs-refeito = reconstruido a partir de las partes encontradas ({ $descricao })
zip-concl-saudavel = El zip está sano: { $total ->
    [one] { $total } archivo interno, comprobado.
   *[other] { $total } archivos internos, todos comprobados.
}
zip-concl-reparavel = Se puede reparar por completo: { $integros } de { $total ->
    [one] { $total } archivo está íntegro
   *[other] { $total } archivos están íntegros
}; solo hay que reconstruir la estructura.
zip-concl-parcial = Recuperación parcial — íntegros: { $integros }, con errores: { $com_erros }, parciales: { $parciais }, perdidos: { $perdidos } (aproximadamente el { $pct }% de los datos).
zip-concl-irrecuperavel = No encontré ningún contenido aprovechable en este archivo.
zip-obs-trecho-sumiu = los datos estaban en un tramo que ya no existe
zip-principal-perdido = { $nome } se perdió: es la parte que guarda el contenido del documento, y la copia queda sin ese contenido.
zip-obs-senha = protegido con contraseña: copiado tal cual, sin comprobar
zip-obs-compressao = compresión { $metodo } aún no admitida: copiado tal cual
zip-obs-sem-crc = sin CRC para comprobar
zip-obs-crc-diferente = leído hasta el final, pero el contenido no coincide con el original (CRC distinto)
zip-obs-acaba-no-comeco = los datos se acaban nada más empezar
zip-obs-cortado = el archivo se cortó en medio de este elemento; guardé la parte inicial
zip-obs-ilegivel = los datos se vuelven ilegibles a mitad ({ $erro }); guardé lo que venía antes
zip-gravando = Guardando el archivo reparado en { $caminho }
zip-item-perdido = { $nome }: perdido, queda fuera ({ $motivo }).
zip-item-salvo = { $nome }: { $tamanho } guardados — { $obs }.
zip-item-nota = { $nome }: { $obs }.
zip-obs-juntas = { $obs }; { $mais }
zip-obs-outro-nome = el paquete guarda el nombre de este archivo dos veces y una de las copias se dañó; la otra dice «{ $nome }»
zip-validacao-ok = Comprobado con un lector independiente: el zip se abre y { $total ->
    [one] su { $total } archivo interno se lee sin errores.
   *[other] sus { $total } archivos internos se leen sin errores.
}
zip-validacao-parcial = El zip se abre, y { $ok } de { $total } archivos internos se leen sin errores; los demás no se pudieron leer por completo.
zip-validacao-falhou = El archivo guardado no se abrió en el lector independiente: { $erro }
deflate-parou = el flujo deflate dejó de avanzar
deflate-invalido = deflate no válido: { $erro }
deflate-erro-distancia = una repetición apunta a antes del comienzo de los datos
deflate-erro-bloco-guardado = el tamaño de un bloque sin compresión está dañado
deflate-erro-tipo-bloco = un bloque comprimido tiene un tipo que no existe
deflate-erro-tabela = la tabla de códigos de un bloque está dañada
deflate-erro-codigo = hay un código que no existe en la tabla del bloque
deflate-erro-dicionario = los datos piden un diccionario que no viene con ellos
deflate-erro-generico = los datos comprimidos están dañados
tamanho-desconhecido = tamaño desconocido
zip-obs-dados-de-outro = los datos de este archivo están dentro de los de otro archivo del paquete; no se copió
zip-sobrepostos = { $n ->
    [one] { $n } archivo interno apunta a los datos de otro; no se copió, para que la copia no crezca sin fin.
   *[other] { $n } archivos internos apuntan a los datos de otros; no se copiaron, para que la copia no crezca sin fin.
}
zip-bomba = El paquete se expande mucho más allá de lo que cabe en un archivo de este tamaño (una bomba de compresión); me detuve sin grabar la copia.

## Motor de PDF

pdf-examinando = Examinando el PDF ({ $tamanho }).
pdf-cabecalho = Encabezado de PDF versión { $versao } encontrado.
pdf-bytes-antes = Hay { $n } bytes extraños antes del comienzo del PDF.
pdf-sem-cabecalho = El encabezado "%PDF" desapareció. Buscaré los objetos de todos modos.
pdf-varredura = Exploración: { $n } objetos encontrados en el archivo, { $problemas } con problemas.
pdf-criptografado = El PDF está protegido (cifrado). Los datos se mantendrán tal cual, sin descomprimir.
pdf-objeto-problema = Objeto { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = No encontré ningún objeto de PDF aprovechable en este archivo.
pdf-sem-paginas = Encontré objetos sueltos, pero ninguna página. No se puede armar un PDF.
pdf-pagina = Página { $n }
pdf-concl-nenhuma = El PDF no tiene ninguna página recuperable.
pdf-concl-saudavel = { $total ->
    [one] El PDF está sano: { $total } página, estructura comprobada.
   *[other] El PDF está sano: { $total } páginas, estructura comprobada.
}
pdf-concl-reparavel = { $total ->
    [one] Se puede reparar por completo: { $total } página está entera, solo hay que rehacer la estructura.
   *[other] Se puede reparar por completo: las { $total } páginas están enteras, solo hay que rehacer la estructura.
}
pdf-concl-parcial = Recuperación parcial: { $integras } de { $total } páginas enteras, { $parciais } con partes faltantes y { $perdidas } perdidas.
pdf-sem-startxref = El final del PDF desapareció (sin "startxref"): el archivo se cortó o no terminó de guardarse.
pdf-sem-eof = Falta la marca de fin "%%EOF".
pdf-xref-ilegivel = La posición de la tabla al final del PDF es ilegible.
pdf-xref-fora = La tabla de posiciones no está donde dice el PDF (byte { $pos }).
pdf-xref-errada = La tabla de posiciones está mal: { $erradas } de { $total } objetos no están donde ella dice.
pdf-xref-ok = Tabla de posiciones comprobada: { $n } objetos en su lugar.
pdf-obs-fluxo-cortado = flujo cortado: { $salvos } guardados de { $total }
pdf-obs-dicionario = diccionario ilegible
pdf-obs-dicionario-resgatado = diccionario dañado: se conservó lo que aún se lee
pdf-obs-fluxo-sobreposto = flujo con otros datos escritos en medio: se conservó lo que aún se lee
pdf-obs-valor-ilegivel = valor ilegible
pdf-obs-objeto-cortado = objeto cortado por la mitad
pdf-pacote-nao-suportado = Paquete de objetos { NUMBER($num, useGrouping: 0) } con compresión no soportada.
pdf-obs-pacote-cortado = estaba en un paquete comprimido que se cortó
pdf-obs-pacote-danificado = estaba en un paquete comprimido dañado: su valor puede tener partes erróneas
pdf-obs-valor-cortado = valor cortado dentro del paquete
pdf-pacotes = { $pacotes } paquetes de objetos comprimidos abiertos: { $n } objetos.
pdf-catalogo-varredura = El trailer no apunta al catálogo; encontré el catálogo en la exploración.
pdf-catalogo-refeito = El catálogo del PDF desapareció; se rehízo.
pdf-arvore-refeita = El árbol de páginas estaba roto; se rehízo con las { $n } páginas encontradas.
pdf-obs-trocado-vazio = objeto perdido, sustituido por uno vacío
pdf-buracos = { $n ->
    [one] { $n } objeto citado en el PDF desapareció (texto, imagen o fuente); en su lugar quedó uno vacío.
   *[other] { $n } objetos citados en el PDF desaparecieron (texto, imágenes o fuentes); en su lugar quedaron vacíos.
}
pdf-obs-pagina-sumiu = el objeto de la página desapareció
pdf-obs-conteudo-sumiu = el contenido de la página desapareció
pdf-obs-conteudo-parcial = se perdió parte del contenido de la página
pdf-vazio = El archivo está vacío (0 bytes): no hay ningún PDF que recuperar.
pdf-nao-e-pdf = Esto no parece un PDF: no tiene la cabecera "%PDF" ni ningún objeto de PDF. Quizá sea un archivo de otro tipo con el nombre equivocado.
pdf-senha = El PDF está protegido con contraseña: sin ella no se puede leer, comprobar ni reparar su contenido. Ábralo con la contraseña en el programa de origen y guarde una copia sin protección.
pdf-conteudo-danificado = Flujos de contenido de página dañados: { $n }. Se conservó lo que aún se lee en cada uno.
pdf-conteudo-limite = Páginas con más contenido que el límite de lectura: { $n }. No se comprobaron.
pdf-obs-conteudo-limite = contenido más allá del límite de lectura; no se comprobó
pdf-concl-parcial-limite = Recuperación parcial: { $integras } de { $total } páginas enteras, { $parciais } con partes faltantes, { $perdidas } perdidas y { $alem } más allá del límite de lectura, sin comprobar.
pdf-conferencia-sem-paginas = el lector abrió la copia, pero no encontró ninguna página en ella
pdf-conferencia-referencias = la página { $n } cita más flujos de contenido que el límite de lectura ({ $limite })
pdf-conferencia-bytes = el contenido de la página { $n } supera el límite de lectura una vez descomprimido
pdf-outro-documento = Después del final de este PDF hay otro PDF entero pegado a él ({ $tamanho }). Es otro archivo: quedó fuera de la copia.
pdf-recursos-danificados = Imágenes, fuentes u otros datos que usan las páginas están dañados: { $n }. Se conservó lo que aún se lee en cada uno.
pdf-objetos-alheios = Objetos de otro PDF escritos en medio de este: { $n }. No forman parte de él y quedaron fuera.

## Motor de Office antiguo (doc, xls, ppt, msg)

ole2-planilha-padrao = Hoja{ $n }
ole2-obs-setor-livre = la cadena apunta a un sector marcado como libre
ole2-obs-voltas = la cadena da vueltas (sector repetido)
ole2-obs-setor-fora = el sector { NUMBER($setor, useGrouping: 0) } está fuera de la tabla
ole2-obs-sequencia = { $problema }; leído en secuencia desde el primer sector (puede tener tramos cambiados)
ole2-obs-corrente-curta = cadena demasiado corta
ole2-obs-acaba-antes = el archivo termina antes: { $lido } de { $total }
ole2-obs-fora-do-arquivo = parte de los datos quedó fuera del archivo
ole2-examinando = Examinando el documento de Office antiguo ({ $tamanho }).
ole2-parte-problema = { $nome }: { $obs }.
ole2-conteiner-falhou = No pude montar el contenedor nuevo: { $erro }
ole2-concl-nada = El documento no tiene ningún contenido aprovechable.
ole2-concl-saudavel = El documento está en buen estado: { $total } partes internas, todas comprobadas.
ole2-concl-reparavel = Se puede reparar por completo: el contenido está entero, solo hay que rehacer la estructura.
ole2-concl-parcial = Recuperación parcial: { $integras } partes enteras, { $com_erros } con posibles errores, { $parciais } incompletas y { $perdidas } perdidas.
ole2-pequeno = El archivo es demasiado pequeño para ser un documento de Office antiguo.
ole2-assinatura = La firma del comienzo del archivo está dañada. Intentaré leerlo de todos modos.
ole2-setor-invalido = El encabezado indica un tamaño de sector no válido ({ $valor }); usaré 512.
ole2-fat-incompleta = La tabla de sectores (FAT) está incompleta: { $lidas } de { $total } partes.
ole2-fat-fora = { $n ->
    [one] { $n } trozo de la tabla de sectores quedó fuera del archivo (archivo cortado).
   *[other] { $n } trozos de la tabla de sectores quedaron fuera del archivo (archivo cortado).
}
ole2-cortado = El archivo parece cortado: { $n } sectores en uso están más allá del final.
ole2-diretorio-danificado = El directorio interno está dañado: { $problema }.
ole2-diretorio-achado = Encontré el directorio buscando en todo el archivo.
ole2-diretorio-sumiu = El directorio interno desapareció: no hay forma de saber dónde empieza cada parte del documento.
ole2-diretorio-lido = Directorio leído: { $n } entradas.
ole2-mini-danificado = El bloque de las partes pequeñas está dañado: { $problema }.
ole2-minifat-danificada = La tabla de las partes pequeñas está dañada: { $problema }.
ole2-orfas = { $n ->
    [one] { $n } parte estaba suelta del árbol del directorio; se aprovechó.
   *[other] { $n } partes estaban sueltas del árbol del directorio; se aprovecharon.
}
ole2-obs-sem-dados = sin datos
ole2-sem-1table = Falta la tabla de Word (1Table): puede que Word no lo abra, pero el texto se puede guardar.
ole2-sem-current-user = Falta la parte "Current User" de PowerPoint.
ole2-tipo-word = documento de Word
ole2-tipo-excel = hoja de cálculo de Excel
ole2-tipo-powerpoint = presentación de PowerPoint
ole2-tipo-outlook = mensaje de Outlook
ole2-tipo-documento = documento
ole2-reconhecido = Contenido reconocido: { $tipo }.
ole2-parte-planilha = Hoja "{ $nome }"
ole2-obs-celulas = { $n } celdas guardadas (valores, sin formato ni fórmulas)
ole2-concl-xlsx = La estructura de la hoja de cálculo se perdió, pero { $celulas } celdas de { $planilhas ->
    [one] { $planilhas } hoja se guardaron
   *[other] { $planilhas } hojas se guardaron
} en una hoja de cálculo nueva (.xlsx), sin formato.
ole2-sufixo-dados = datos recuperados
ole2-sufixo-texto = texto recuperado
ole2-parte-texto = Texto del documento
ole2-obs-paragrafos = { $n } párrafos guardados, sin formato ni imágenes
ole2-concl-docx = La estructura del documento se perdió, pero el texto ({ $n } párrafos) se guardó en un documento nuevo (.docx), sin formato.
ole2-concl-nada-texto = No quedó estructura ni texto legible en este documento.
ole2-obs-trechos = { $n } tramos de texto guardados, sin formato
ole2-concl-txt = La estructura del documento se perdió, pero los tramos de texto legibles se guardaron en un archivo .txt.
ole2-obs-leitura-demais = el directorio apunta a más datos de los que contiene el archivo; esta parte quedó fuera
ole2-obs-continuacao = { $problema }; leído por la cadena hasta donde llega y después por los sectores siguientes (puede tener tramos cambiados)
ole2-entradas-perdidas = { $n ->
    [one] El directorio cita { $n } parte que ningún sector guarda ya; se perdió.
   *[other] El directorio cita { $n } partes que ningún sector guarda ya; se perdieron.
}
ole2-parte-entrada = Entrada { NUMBER($id, useGrouping: 0) } del directorio
ole2-obs-entrada-perdida = ningún sector guarda ya esta entrada del directorio
ole2-nomes-consertados = { $n ->
    [one] { $n } nombre de parte estaba dañado y se corrigió.
   *[other] { $n } nombres de partes estaban dañados y se corrigieron.
}
ole2-sem-principal = Falta la parte principal del documento: el contenedor solo no mostraría nada de él, así que busqué el contenido en los bytes del archivo.
ole2-principal-danificado = La parte principal "{ $nome }" está dañada: el contenido hallado en los bytes del archivo rinde más que ella.
ole2-prefixo = Hay { $tamanho } de otros datos antes del comienzo del documento; se dejaron fuera.
ole2-protegido = El documento está protegido con contraseña: la copia sigue pidiendo la misma contraseña.
ole2-concl-protegido = El documento está protegido con contraseña: sin ella, el contenido cifrado no se puede leer ni rescatar.
ole2-concl-outro-tipo = Este archivo no es un documento de Office antiguo: su contenido es de otro tipo ({ $tipo }).
ole2-concl-nao-conferido = La copia se montó, pero el lector independiente solo leyó { $ok } de sus { $total } partes.
ole2-obs-registros = los registros del propio contenido no se sostienen: un lector puede no mostrar el documento
ole2-fat-achada = { $n ->
    [one] Encontré { $n } trozo de la tabla de sectores buscando por todo el archivo.
   *[other] Encontré { $n } trozos de la tabla de sectores buscando por todo el archivo.
}
ole2-corte-mini = El encabezado dice que las partes pequeñas llegan hasta { $valor } bytes, pero la posición de las partes muestra el límite de 4096; usé 4096.

## Audio y vídeo (común)

val-sem-trilha-audio = sin pista de audio
val-audio-ilegivel = no se pudo leer ningún tramo de audio
parte-som = Sonido (0:00 a { $fim })
audio-concl-parcial = Se pueden salvar { $tempo } de sonido.

## Motor de WAV

wav-examinando = Examinando el audio WAV ({ $tamanho }).
wav-zerado = El archivo está todo en ceros: no hay sonido que recuperar.
wav-riff = El comienzo del archivo ("RIFF/WAVE") está dañado.
wav-tamanho-zerado = El tamaño total en la cabecera está en cero (grabación interrumpida).
wav-tamanho-diferente = El tamaño total en la cabecera ({ $declarado }) no coincide con el archivo ({ $real }).
wav-lixo-entre-blocos = Había { $tamanho } de datos extraños entre los bloques; se saltaron.
wav-formato-zerado = El bloque de formato está en ceros; supondré CD (44,1 kHz, 16 bits, estéreo).
wav-formato-estragado = El bloque de formato está dañado (sus valores no describen ningún sonido); supondré CD (44,1 kHz, 16 bits, estéreo).
wav-amostra-corrigida = El tamaño de cada muestra en la cabecera era incorrecto; corregido.
wav-subformato-corrigido = El tipo de sonido de la cabecera extendida estaba dañado; corregido.
wav-taxa-corrigida = La frecuencia de muestreo y la de bytes por segundo de la cabecera no coinciden; el sonido se leyó a { $taxa } Hz.
wav-sem-formato = El bloque que indica el formato del sonido desapareció; supondré CD (44,1 kHz, 16 bits, estéreo).
wav-formato = Formato: { $taxa } Hz, { $bits } bits, { $canais ->
    [one] { $canais } canal
   *[other] { $canais } canales
}{ $pcm }.
wav-sem-data = El marcador del bloque de sonido desapareció; el sonido se leyó a partir del final de la cabecera.
wav-data-zerado = El tamaño del sonido en la cabecera está en cero (grabación interrumpida).
wav-cortado = El archivo fue cortado: la cabecera promete { $prometido } de sonido y hay { $real }.
wav-sem-som = No hay sonido grabado en este archivo.
wav-obs-faltam = faltan unos { $tempo } del final
wav-obs-presumido = formato supuesto: si el sonido sale acelerado o con ruido, el original era distinto
wav-concl-saudavel = El audio está sano: { $tempo } de sonido.
wav-concl-reparavel = Se puede reparar por completo: { $tempo } de sonido, solo hay que rehacer la cabecera.
wav-sete-bits = Todos los bytes del sonido perdieron su bit más alto (transferencia de 7 bits): todas las muestras están distorsionadas y no se pueden restaurar.
wav-crlf = El sonido pasó por una copia en modo texto, que cambió cada LF por CR LF: a partir de { $tempo } las muestras están desplazadas y distorsionadas.
wav-obs-sete-bits = todas las muestras perdieron su bit más alto
wav-concl-sete-bits = La copia guarda { $tempo } de sonido, pero todo distorsionado (transferencia de 7 bits): nada de él está como era.
validacao-som-ok = Comprobado con un lector independiente: los { $tempo } de sonido se decodifican sin errores.
validacao-som-parcial = El archivo reparado se abre; { $ok } de { $total } de sonido se decodifican sin errores.
parte-som-trecho = Sonido ({ $inicio } a { $fim })
obs-quadros = { $n ->
    [one] { $n } trama
   *[other] { $n } tramas
}

## Motor de MP3

mp3-examinando = Examinando la música MP3 ({ $tamanho }).
mp3-etiqueta-ok = Etiqueta con título, artista y carátula intacta ({ $tamanho }).
mp3-etiqueta-ruim = La etiqueta del comienzo (título, artista, carátula) está dañada y confunde a los reproductores; se quitará.
mp3-nada = No encontré ningún tramo de sonido MP3 en este archivo.
mp3-concl-so-etiquetas = El archivo solo tiene etiquetas (título, artista, carátula), sin ningún sonido MP3.
mp3-concl-camada-reservada = Las tramas de sonido de este archivo declaran en su cabecera una capa MPEG reservada (un valor que no existe): ningún reproductor puede decodificarlas y no hay forma de saber cuál era la capa correcta.
mp3-lixo-antes = Había { $tamanho } de datos extraños antes del comienzo de la música.
mp3-comeco-zerado = El comienzo del archivo está en ceros ({ $tamanho }) donde había sonido: se perdieron unos { $tempo } del principio.
mp3-preenchimento = Después del último cuadro había { $tamanho } de ceros (relleno, no sonido); se quitaron.
mp3-formato = MPEG { $versao } capa { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Tramo dañado en { $tempo }: el sonido salta ese trozo y continúa.
mp3-lixo-fora = { $tamanho } de datos dañados quedarán fuera.
mp3-parte-estragados = Tramos dañados
mp3-parte-danificados = Tramas dañadas (guardadas tal como están)
mp3-obs-sem-som = sin sonido aprovechable
mp3-parte-fim = Final cortado del sonido
mp3-obs-fim-desconhecido = nada en el archivo dice cuánto duraba el sonido
mp3-cortado = El archivo termina en medio de una trama (copia o descarga interrumpida); puede faltar el final.
mp3-concl-saudavel = La música está sana: { $tempo } de sonido.
mp3-concl-reparavel = Se puede reparar por completo: { $tempo } de sonido.
mp3-concl-parcial-trechos = Se pueden salvar { $tempo } de sonido; los tramos dañados quedan fuera.
mp3-concl-parcial-final = Se pueden salvar { $tempo } de sonido; el final del archivo fue cortado.
mp3-duracao-corrigida = La duración grabada en el archivo era incorrecta (el reproductor mostraría un tiempo equivocado); corregida.

## Motor de MP4/MOV

mp4-lixo-entre = Había { $tamanho } de datos extraños entre las partes del vídeo; se han quitado.
mp4-offsets-deslocados = Las direcciones de las muestras cuentan desde donde empieza de verdad el vídeo, { $tamanho } más adelante; se corrigieron en la copia.
mp4-amostras-danificadas = La pista { $nome } tiene { $n } fotogramas con los datos dañados por dentro (puestos a cero o cambiados); se copiaron tal cual y se verán u oirán con defectos.
mp4-obs-danificadas = fotogramas dañados: { $ruins } de { $total }
mp4-concl-danificado = Se pueden salvar { $tempo } de vídeo, pero algunos fotogramas están dañados por dentro y se verán u oirán con defectos.
mp4-lixo-fim = El final del archivo tiene { $tamanho } de datos extraños; se han quitado.
mp4-outro-arquivo = Después del vídeo viene otro archivo ({ $tamanho }), pegado a su final; no forma parte del vídeo y se ha dejado fuera.
mp4-mdat-corrigido = El tamaño de la caja de datos del vídeo era incorrecto (grabación interrumpida); se ha corregido.
mp4-trilha-video = Vídeo
mp4-trilha-som = Sonido
mp4-trilha-legenda = Subtítulos
mp4-trilha-dados = Datos
mp4-examinando = Examinando el vídeo ({ $tamanho }).
mp4-sem-mdat = No encontré los datos del vídeo (caja "mdat") en este archivo.
mp4-moov-cortado = El índice del vídeo (caja "moov", que va al final) quedó cortado.
mp4-moov-sumiu = El índice del vídeo (caja "moov") ha desaparecido. Esto pasa cuando la grabación se interrumpe (batería, tarjeta llena, móvil apagado).
mp4-parte-dados = Datos del vídeo y del sonido
mp4-obs-sem-indice = los fotogramas están en el archivo, pero sin el índice no se sabe dónde empieza cada uno
mp4-concl-sem-indice = Los datos del vídeo están ahí, pero el índice ha desaparecido. Para rehacerlo hace falta un vídeo de referencia grabado con el mismo aparato y la misma configuración; esta función llegará en una próxima versión.
mp4-moov-ilegivel = El índice del vídeo es ilegible.
mp4-obs-tabela-ilegivel = tabla de fotogramas ilegible; copiada tal cual
mp4-parte-trilha = { $nome } (0:00 a { $fim })
mp4-obs-quadros-faltam = { $boas } de { $total } fotogramas; faltan { $tempo } del final
mp4-cortado = El archivo quedó cortado: parte de los fotogramas que lista el índice no está en el archivo.
mp4-tabelas-incoerentes = Las tablas de fotogramas de la pista { $nome } no concuerdan entre sí (un recuento promete más de lo que guarda la tabla); se rehicieron solo con los fotogramas que describen.
mp4-tabelas-desencontradas = Las tablas de fotogramas de la pista { $nome } no concuerdan entre sí: no hay forma de saber dónde está cada fotograma, y la pista se copió tal cual.
mp4-concl-saudavel = El vídeo está sano: { $tempo } de duración.
mp4-concl-reparavel = Se puede reparar por completo: { $tempo } de vídeo.
mp4-concl-parcial = Se pueden salvar { $tempo } de vídeo, hasta el punto en que se cortó el archivo.
mp4-concl-parcial-trilha = Se pueden salvar { $tempo } de vídeo; el índice de una pista está dañado y esa pista se copió tal cual, sin comprobar.
mp4-parte-fragmentos = { $n ->
    [one] { $n } fragmento de vídeo
   *[other] { $n } fragmentos de vídeo
}
mp4-fragmento-cortado = El último fragmento del vídeo quedó cortado y se deja fuera (unos segundos del final).
mp4-fragmento-aparado = El último fragmento del vídeo estaba cortado; se conservaron los { $boas } de sus { $total } cuadros que están enteros en el archivo.
mp4-parte-ultimo = Último fragmento
mp4-obs-cortado = cortado
mp4-concl-frag-saudavel = El vídeo está sano: { $n } fragmentos.
mp4-concl-frag-nada = Ningún fragmento del vídeo está entero.
mp4-concl-nada-lido = No se pudo leer ningún tramo del vídeo: no hay nada de él que salvar.
mp4-concl-frag-parcial = { $n ->
    [one] Se puede salvar { $n } fragmento de vídeo.
   *[other] Se pueden salvar { $n } fragmentos de vídeo.
}
val-mp4-sem-moov = no se encontró el índice del vídeo en el resultado
val-mp4-moov-ilegivel = el índice del vídeo quedó ilegible
val-mp4-sem-quadros = el vídeo no tiene ningún fotograma
mp4-validacao-ok = Comprobado con un lector independiente: el archivo se abre y todas sus tramas ({ $n }) se decodifican sin errores.
mp4-validacao-parcial = El archivo reparado se abre; { $ok } de { $total } tramas se decodifican sin errores.

## Imágenes (común)

val-imagem-sem-pixels = la imagen no tiene píxeles
val-jpeg-linhas-alem-dos-dados = la foto declara { $total } filas, más de las que sus datos pueden contener; solo se leyeron las primeras { $linhas }
dimensoes = { $largura } x { $altura } píxeles
parte-imagem = Imagen ({ $dims })
obs-linhas = { $linhas } de { $total } líneas
imagem-concl-saudavel = La imagen está sana ({ $dims }).
imagem-concl-reparavel = Se puede reparar la imagen por completo ({ $dims }).
imagem-curta = El archivo tiene solo { $tamanho }: es demasiado pequeño para contener una imagen, así que no hay nada que recuperar.

## Motor de BMP

bmp-examinando = Examinando la imagen BMP ({ $tamanho }).
bmp-cabecalho = La cabecera de la imagen BMP está dañada.
bmp-assinatura = La firma "BM" del principio estaba dañada; corregida.
bmp-posicao = La posición de los píxeles en la cabecera estaba mal; corregida.
bmp-cortada = La imagen fue cortada: { $linhas } de { $total } líneas están en el archivo; el resto queda negro.
bmp-tamanho = El tamaño del archivo en la cabecera estaba mal; corregido.
bmp-planos = El número de planos de color en la cabecera era incorrecto; corregido.
bmp-rle-estragado = Los datos comprimidos de la imagen están dañados (una secuencia pasa del final de la fila): los píxeles posteriores se pierden.
bmp-rle-incompleto = Los datos comprimidos de la imagen están dañados o cortados: solo se pudieron leer { $linhas } de { $total } líneas; el resto queda con el primer color de la paleta.
bmp-cores-demais = La cabecera dice que la imagen usa { $cores } colores, más de los que permiten { $bits } bits por píxel; corregido.
bmp-embutida = La imagen BMP guarda dentro una foto JPEG o PNG, que ningún lector de aquí decodifica; se copió tal cual, sin comprobar.
bmp-concl-embutida = El archivo se puede guardar tal cual, pero no se pudo comprobar la imagen ({ $dims }).
bmp-concl-parcial = Se puede salvar la parte de la imagen que está en el archivo ({ $dims }).
bmp-dimensoes-invalidas = La cabecera de la imagen BMP dice que mide { $largura } x { $altura } píxeles, unas medidas que no existen; sin las medidas correctas no se puede dibujar la imagen.
bmp-compressao-invalida = La cabecera de la imagen BMP indica un tipo de compresión que no existe ({ NUMBER($codigo, useGrouping: 0) }); sin él no se pueden leer los píxeles.
bmp-bits-invalidos = La cabecera de la imagen BMP indica { $bits } bits por píxel, un valor que no existe; sin él no se pueden leer los píxeles.
bmp-rle-bits = La cabecera de la imagen BMP indica compresión por secuencias con { $bits } bits por píxel, una combinación que ningún programa lee; sin ella no se pueden leer los píxeles.
bmp-bits-sem-leitor = La cabecera de la imagen BMP indica { $bits } bits por píxel, un formato raro que los programas de imagen no leen; no se pueden comprobar los píxeles.
bmp-altura-impossivel = La cabecera dice que la imagen tiene { $total } líneas, pero el archivo no trae datos ni para una línea entera: lo que está dañado es la cabecera, y no queda nada que mostrar.
bmp-altura-corrigida = La cabecera decía que la imagen tiene { $total } líneas, pero el archivo solo trae { $linhas }: lo dañado era la cabecera, y se corrigió la altura.
bmp-crlf = La imagen pasó por una transferencia en modo texto, que puso un byte de más antes de cada salto de línea y desplazó los píxeles; se quitaron los { $tamanho } insertados.
bmp-zeros-fim = Se quitaron { $tamanho } de ceros después del final de la imagen (relleno dejado por el disco o la copia).
bmp-outro-arquivo = Después del final de la imagen hay { $tamanho } de otro archivo, que no forma parte de ella; se dejaron fuera.
bmp-bytes-inseridos = El archivo tiene { $tamanho } más de lo que declara su cabecera: se insertaron bytes en algún punto, y los píxeles posteriores quedan desplazados.
bmp-obs-deslocados = píxeles desplazados después de un punto desconocido

## Motor de GIF

gif-examinando = Examinando la imagen GIF ({ $tamanho }).
gif-comeco = El principio de la imagen GIF está dañado.
gif-lixo-antes = Había { $tamanho } de datos extraños antes del principio de la imagen GIF; se dejaron fuera.
gif-parte-quadros = { $n ->
    [one] { $n } fotograma entero ({ $dims })
   *[other] { $n } fotogramas enteros ({ $dims })
}
gif-parte-ultimo = Último fotograma
gif-obs-cortado = cortado: solo se ve la parte de arriba
gif-lixo = Hay datos extraños después del último fotograma; se retiraron.
gif-sem-fim = La imagen fue cortada y perdió la marca de fin.
gif-concl-nada = No se pudo salvar ningún fotograma de la imagen.
gif-concl-saudavel = { $n ->
    [one] La imagen está sana ({ $dims }, { $n } fotograma).
   *[other] La imagen está sana ({ $dims }, { $n } fotogramas).
}
gif-concl-reparavel = { $n ->
    [one] Se puede reparar por completo ({ $dims }, { $n } fotograma).
   *[other] Se puede reparar por completo ({ $dims }, { $n } fotogramas).
}
gif-concl-parcial = { $n ->
    [one] Se puede salvar { $n } fotograma entero y parte del último.
   *[other] Se pueden salvar { $n } fotogramas enteros y parte del último.
}
gif-quadro-descartado = El último fotograma se cortó demasiado pronto para poder salvarlo y se dejó fuera.
gif-parte-estragados = Fotogramas con datos dañados: { $n }
gif-obs-estragados = guardados hasta donde se pudo leer; el resto queda vacío
gif-quadros-estragados = Los datos de algunos fotogramas están dañados en medio (fotogramas: { $n }); cada uno se guardó hasta donde se pudo leer y el resto quedó vacío.
gif-quadros-perdidos = Algunos fotogramas están dañados desde el principio y quedaron fuera (fotogramas: { $n }).
gif-concl-estragados = Se puede guardar la imagen, pero no entera (fotogramas enteros: { $n }; fotogramas dañados: { $estragados }).
gif-quadros-nao-conferidos = Fotogramas grandes y muy comprimidos no se decodificaron en este examen (fotogramas: { $n }); la comprobación de la reparación los lee enteros.
gif-tela-vazia = La imagen declara una pantalla sin anchura o sin altura: ningún programa muestra sus fotogramas.
gif-concl-tela-vazia = Los fotogramas se guardaron (fotogramas: { $n }), pero la pantalla de la imagen no tiene tamaño y los programas no la muestran.
gif-tela-refeita = El comienzo de la imagen (el tamaño de la pantalla y la paleta general) estaba en ceros; la pantalla se rehízo con { $dims } a partir de los fotogramas, que traen paletas propias.
gif-tela-refeita-cinza = El comienzo de la imagen (el tamaño de la pantalla y la paleta general) estaba en ceros; la pantalla se rehízo con { $dims } a partir de los fotogramas, y los fotogramas sin paleta propia quedan en tonos de gris.
gif-concl-tela-refeita = Los fotogramas se guardaron (fotogramas: { $n }) en una pantalla rehecha ({ $dims }), pero el comienzo de la imagen se perdió.
gif-obs-descartado = cortado demasiado pronto: se dejó fuera
gif-concl-perdido-no-corte = Se pueden guardar los fotogramas enteros (fotogramas: { $n }; { $dims }), pero la imagen se cortó y el fotograma siguiente se perdió.
gif-concl-sem-fim = Se pueden guardar los fotogramas que hay en el archivo (fotogramas: { $n }; { $dims }), pero la imagen se cortó: lo que venía después, quizá más fotogramas, se perdió.

## Motor de PNG

png-examinando = Examinando la imagen PNG ({ $tamanho }).
png-modo-texto = La firma del principio fue alterada por una transferencia en modo texto; la imagen puede tener otros tramos alterados.
png-assinatura = La firma del principio de la imagen está dañada.
png-lixo = Se saltaron { $tamanho } de datos extraños entre los bloques.
png-bloco-opcional = Bloque opcional "{ $bloco }" dañado, retirado.
png-crc = { $n ->
    [one] { $n } bloque con la verificación (CRC) errónea; muchos programas rechazan la imagen por eso.
   *[other] { $n } bloques con la verificación (CRC) errónea; muchos programas rechazan la imagen por eso.
}
png-sem-ihdr = Falta el bloque que indica el tamaño y los colores de la imagen (IHDR).
png-concl-sem-ihdr = Sin la cabecera no hay forma de saber cómo dibujar la imagen.
png-ihdr-invalido = El bloque que indica el tamaño y los colores de la imagen (IHDR) trae valores que ninguna imagen PNG puede tener.
png-paleta-a-mais = Había una paleta (PLTE) de más o fuera de lugar, que los programas rechazan; se quitó.
png-bloco-critico = El bloque { $bloco } dice ser imprescindible, pero ningún programa lo conoce y todos rechazan la imagen por él; se quitó.
png-concl-sem-paleta = Sin la paleta, no se pueden saber los colores de la imagen.
png-sem-paleta = La imagen está hecha de colores de una paleta, pero la paleta (PLTE) falta o está dañada.
png-sem-pixels = La imagen no tiene datos de píxeles.
png-sem-fim = Falta la marca de fin de la imagen (archivo cortado).
png-estragado-comeco = Los datos de la imagen están dañados justo al principio; casi nada se pudo leer.
png-concl-nada = No quedó ninguna parte visible de la imagen.
png-cortada = La imagen fue cortada: cerca de { $linhas } de { $total } líneas están en el archivo; el resto queda negro o transparente.
png-fim-comprimido = Los datos comprimidos no terminan bien, pero todos los píxeles están ahí.
png-dados-estragados = Los datos de la imagen están dañados (la verificación de un bloque no coincide): solo las primeras { $linhas } de { $total } líneas son fiables; las de abajo pueden verse revueltas o negras.
png-dimensoes-corrigidas = Las dimensiones de la cabecera no coincidían con los datos de la imagen; se corrigieron a { $dims }.
png-concl-parcial = Se puede salvar la parte de arriba de la imagen ({ $dims }).
png-zeros-fim = Se quitaron { $tamanho } de ceros después del final de la imagen (relleno dejado por el disco o la copia).
png-outro-arquivo = Después del final de la imagen hay { $tamanho } de otro archivo ({ $tipo }), que no forma parte de ella; se dejaron fuera.
png-dados-depois = Había { $tamanho } de datos extraños después del final de la imagen; se dejaron fuera.
png-quadros-perdidos = Fotogramas de la animación enteros en el archivo: { $n } de { $total }; los demás se perdieron (archivo cortado o dañado) y se dejaron fuera.
png-parte-animacao = Animación ({ $dims })
png-obs-quadros = { $n } de { $total } fotogramas
png-concl-quadros = Se pueden guardar { $n } de { $total } fotogramas de la animación ({ $dims }).

## Motor de JPEG

jpeg-bloco-exif = información de la cámara (EXIF)
jpeg-bloco-jfif = cabecera JFIF
jpeg-bloco-icc = perfil de color
jpeg-bloco-photoshop = información de Photoshop
jpeg-bloco-comentario = comentario
jpeg-bloco-app = datos extra APP{ $n }
jpeg-bloco-outro = bloque { $codigo }
jpeg-examinando = Examinando la foto JPEG ({ $tamanho }).
jpeg-sem-comeco = El principio de la foto desapareció (las tablas que dicen cómo decodificarla). Para rehacerla hace falta una foto de referencia de la misma cámara; esa función llegará en una próxima versión.
jpeg-concl-sem-comeco = No encontré el principio de la foto en este archivo.
jpeg-lixo-antes = Había { $tamanho } de datos extraños antes del principio de la foto.
jpeg-lixo-pulado = { $tamanho } extraños saltados.
jpeg-bloco-estragado = El bloque de { $bloco } está dañado y hace que muchos programas rechacen la foto; se retiró.
jpeg-obs-retirado = dañado, retirado
jpeg-sem-tabelas = Faltan las tablas que dicen cómo decodificar la foto. Para rehacerlas hace falta una foto de referencia de la misma cámara; esa función llegará en una próxima versión.
jpeg-concl-sem-tabelas = La foto no se puede decodificar sin las tablas del principio.
jpeg-sem-varredura = La foto tiene las tablas y la cabecera, pero ningún dato de imagen después de ellas.
jpeg-concl-sem-varredura = No hay imagen que guardar: la foto termina antes de los datos de la imagen.
jpeg-sem-huffman = La foto no trae tablas de Huffman propias (común en cámaras de vídeo).
jpeg-zeros-fim = Se retiraron { $tamanho } de ceros después del fin de la foto.
jpeg-cortada = La foto fue cortada (copia interrumpida): la parte de abajo puede verse gris.
parte-foto = Foto ({ $dims })
jpeg-obs-baixo = falta la parte de abajo
jpeg-concl-saudavel = La foto está sana ({ $dims }).
jpeg-concl-reparavel = Se puede reparar la foto por completo ({ $dims }).
jpeg-concl-parcial = Se puede salvar la parte de arriba de la foto ({ $dims }).
jpeg-huffman-estragada = Una tabla de Huffman (la que dice cómo decodificar la foto) está dañada; se cambió por la tabla estándar, y la foto puede verse con colores o formas erróneos.
jpeg-obs-huffman = decodificada con la tabla estándar
jpeg-concl-huffman = La foto se puede abrir con la tabla estándar en lugar de la dañada, pero puede verse con colores o formas erróneos ({ $dims }).
jpeg-quantizacao-padrao = Una tabla de cuantización (la que fija la intensidad de cada detalle y color de la foto) estaba en ceros o se perdió; se puso la tabla estándar en su lugar, y los colores y el contraste de la foto quedan aproximados.
jpeg-obs-quantizacao = colores aproximados (tabla estándar)
jpeg-concl-quantizacao = La foto se puede abrir con la tabla estándar en lugar de la perdida, pero los colores y el contraste quedan aproximados ({ $dims }).
jpeg-segmento-estragado = El bloque { $codigo } de la foto está dañado y ningún programa lee lo que viene después; la foto se guardó hasta ahí.
jpeg-varredura-zeros = Un tramo de { $tamanho } en ceros en medio de los datos de la foto: esa parte de la imagen se perdió y puede verse borrosa, desplazada o gris.
jpeg-reinicio-fora-de-ordem = Los marcadores de reinicio de los datos de la foto están fuera de orden (un tramo se perdió o se dañó): parte de la imagen puede verse desplazada o gris.
jpeg-varredura-estragada = Los datos de la foto están dañados en un tramo que el decodificador no puede leer bien: esa parte de la imagen puede verse borrosa, desplazada o con colores equivocados.
jpeg-obs-varredura = un tramo dañado
jpeg-concl-varredura = La foto se puede abrir, pero un tramo está dañado y puede verse borroso, desplazado o gris ({ $dims }).

## Motor de texto (txt, csv, json, xml, html, rtf...)

texto-examinando = Examinando el texto ({ $tamanho }).
texto-utf16 = Texto en UTF-16; el resultado sale en UTF-8, que todos los programas leen.
texto-zeros = { $n ->
    [one] Se quitó { $n } tramo puesto a cero, que suma { $tamanho } (fallo del disco o grabación interrumpida).
   *[other] Se quitaron { $n } tramos puestos a cero, que suman { $tamanho } (fallo del disco o grabación interrumpida).
}
texto-latin1-misturado = { $n ->
    [one] { $n } carácter acentuado en otra codificación (Latin-1) en medio del UTF-8; convertido.
   *[other] { $n } caracteres acentuados en otra codificación (Latin-1) en medio del UTF-8; convertidos.
}
texto-latin1 = Texto en Latin-1 (Windows-1252), habitual en sistemas antiguos.
texto-json-fechado = El JSON se cortó por la mitad; se cerraron las listas y los objetos abiertos.
texto-json-erros = El JSON tiene un error que no se puede corregir automáticamente, en la línea { $linha }, columna { $coluna }.
texto-xml-erros = El XML tiene un error que no se puede corregir automáticamente, en la línea { $linha }, columna { $coluna }.
texto-rtf-erros = El RTF tiene un error que no se puede corregir automáticamente, en la línea { $linha }, columna { $coluna }.
texto-json-vazio = El JSON se cortó antes de su primer valor completo; no quedó ningún dato que salvar.
texto-xml-fechado = El archivo se cortó por la mitad; se cerraron las etiquetas abiertas.
texto-rtf-fechado = El RTF se cortó por la mitad; se cerró para que Word lo pueda abrir.
texto-linhas = { $n ->
    [one] { $n } línea
   *[other] { $n } líneas
}
texto-parte = Texto ({ $linhas })
texto-obs-final = el final que se cortó no vuelve
texto-obs-erro = error en la línea { $linha }, columna { $coluna }
texto-concl-nada = El archivo no tiene texto aprovechable.
texto-concl-saudavel = El archivo está en buen estado ({ $linhas }).
texto-concl-reparavel = Se puede reparar por completo ({ $linhas }).
texto-concl-parcial = Se puede salvar el texto hasta el punto en que se cortó ({ $linhas }).
texto-concl-erros = Se guardó el texto entero ({ $linhas }), pero tiene un error en la línea { $linha }, columna { $coluna }, y los programas pueden rechazar el archivo.
texto-utf16-mantido = Texto en UTF-16 con su marca de orden de bytes, que los programas leen; se queda como está.
texto-lixo-inicio = Se quitaron { $tamanho } de bytes extraños antes del comienzo del texto.
texto-lixo-fim = El texto se cortó y lo siguen { $tamanho } de bytes extraños, que se quitaron.
texto-estragos = { $n ->
    [one] Se quitó { $n } tramo dañado por bytes extraños, de { $tamanho }; el texto que había allí no vuelve.
   *[other] Se quitaron { $n } tramos dañados por bytes extraños, { $tamanho } en total; el texto que había allí no vuelve.
}
texto-obs-estragos = los tramos dañados se quitaron y no vuelven
texto-utf16-soltos = { $n ->
    [one] { $n } byte suelto dentro del UTF-16 (puesto allí por una transferencia o por el disco) desalineaba el texto; se quitó y el texto que sigue vuelve a estar alineado.
   *[other] { $n } bytes sueltos dentro del UTF-16 (puestos allí por una transferencia o por el disco) desalineaban el texto; se quitaron y el texto que sigue vuelve a estar alineado.
}
texto-sete-bits = El texto pasó por una transferencia de 7 bits, que borró el bit más alto de cada byte: los caracteres fuera del ASCII (letras con tilde y otros) quedaron mal y no vuelven.
texto-concl-estragos = Se puede guardar el texto, salvo los tramos dañados ({ $linhas }).
texto-latin1-convertido = El texto debería estar en UTF-8, pero está en Latin-1 (Windows-1252); se convirtió a UTF-8.
texto-codificacao = Texto en la codificación { $codificacao }, anterior a Unicode y común en sistemas antiguos; se lee en ella.
texto-codificacao-convertida = El texto debería estar en UTF-8, pero está en { $codificacao }; se convirtió a UTF-8.
texto-utf16-sem-marca = Texto en UTF-16 sin marca de orden de bytes, que los programas leen; se queda como está.
texto-enchimento = Se quitaron { $tamanho } de ceros tras el final del texto (relleno del disco); el texto está entero.
texto-rtf-cabecalho = Se perdió el comienzo del RTF; la copia recibió una cabecera nueva (página de códigos { NUMBER($pagina, useGrouping: 0) }) para que los programas la abran.
val-rtf-chaves = llaves abiertas en el RTF
val-rtf-inicio = el RTF no empieza con una cabecera de RTF
val-xml-erro = el XML no se abre: { $erro } (línea { $linha }, columna { $coluna })

## Identificación del archivo

ident-vazio = El archivo está vacío (0 bytes). No hay contenido que recuperar.
ident-zerado = El comienzo del archivo está lleno de ceros. Esto suele ocurrir cuando el archivo se guardó a medias o el disco perdió ese tramo.
ident-outro-tipo = Según su contenido, el tipo de este archivo es { $tipo } (.{ $ext }), no el que indica su extensión.

## Familias de formatos

familia-zip = zip / Office moderno
familia-ole2 = Office antiguo (OLE2)
familia-pdf = PDF
familia-texto = texto y datos
familia-imagem = imagen
familia-audio = audio
familia-video = vídeo
familia-compactado = comprimido
familia-cad = CAD y 3D
familia-fotoraw = foto RAW
familia-emailbanco = correo y bases de datos
familia-fonte = fuente

## Tipos de archivo (descripción de cada extensión)

tipo-docx = Documento de Word
tipo-docm = Documento de Word con macros
tipo-dotx = Plantilla de Word
tipo-dotm = Plantilla de Word con macros
tipo-xlsx = Hoja de cálculo de Excel
tipo-xlsm = Hoja de cálculo de Excel con macros
tipo-xltx = Plantilla de Excel
tipo-xltm = Plantilla de Excel con macros
tipo-pptx = Presentación de PowerPoint
tipo-pptm = Presentación de PowerPoint con macros
tipo-ppsx = Presentación con diapositivas de PowerPoint
tipo-potx = Plantilla de PowerPoint
tipo-odt = Documento de texto de LibreOffice
tipo-ods = Hoja de cálculo de LibreOffice
tipo-odp = Presentación de LibreOffice
tipo-odg = Dibujo de LibreOffice
tipo-ott = Plantilla de texto de LibreOffice
tipo-epub = Libro electrónico EPUB
tipo-xps = Documento XPS
tipo-oxps = Documento OpenXPS
tipo-vsdx = Diagrama de Visio
tipo-pages = Documento de Pages (Apple)
tipo-numbers = Hoja de cálculo de Numbers (Apple)
tipo-key = Presentación de Keynote (Apple)
tipo-3mf = Modelo 3D para impresión
tipo-kmz = Mapa de Google Earth
tipo-cbz = Cómic
tipo-zip = Archivo comprimido ZIP
tipo-jar = Programa Java
tipo-apk = Aplicación para Android
tipo-ipa = Aplicación para iOS
tipo-war = Aplicación web Java
tipo-nupkg = Paquete NuGet
tipo-rar = Archivo comprimido RAR
tipo-7z = Archivo comprimido 7-Zip
tipo-tar = Archivo TAR
tipo-gz = Archivo comprimido GZIP
tipo-tgz = Archivo TAR comprimido
tipo-bz2 = Archivo comprimido BZIP2
tipo-xz = Archivo comprimido XZ
tipo-cab = Archivo CAB de Windows
tipo-iso = Imagen de disco ISO
tipo-doc = Documento de Word 97-2003
tipo-dot = Plantilla de Word 97-2003
tipo-xls = Hoja de cálculo de Excel 97-2003
tipo-xlt = Plantilla de Excel 97-2003
tipo-ppt = Presentación de PowerPoint 97-2003
tipo-pps = Diapositivas de PowerPoint 97-2003
tipo-pot = Plantilla de PowerPoint 97-2003
tipo-msg = Mensaje de Outlook
tipo-vsd = Diagrama de Visio 2003
tipo-pub = Publicación de Publisher
tipo-mpp = Proyecto de MS Project
tipo-pdf = Documento PDF
tipo-ai = Ilustración de Illustrator
tipo-txt = Texto sin formato
tipo-rtf = Texto con formato RTF
tipo-csv = Tabla CSV
tipo-tsv = Tabla TSV
tipo-html = Página web
tipo-htm = Página web
tipo-xml = Datos XML
tipo-json = Datos JSON
tipo-md = Texto Markdown
tipo-sql = Script SQL
tipo-log = Registro de eventos
tipo-ini = Configuración INI
tipo-eml = Correo electrónico
tipo-ics = Evento de calendario
tipo-vcf = Contacto vCard
tipo-srt = Subtítulos
tipo-jpg = Foto JPEG
tipo-jpeg = Foto JPEG
tipo-png = Imagen PNG
tipo-gif = Imagen GIF
tipo-bmp = Imagen BMP
tipo-tif = Imagen TIFF
tipo-tiff = Imagen TIFF
tipo-webp = Imagen WebP
tipo-heic = Foto HEIC (iPhone)
tipo-heif = Foto HEIF
tipo-psd = Imagen de Photoshop
tipo-ico = Icono
tipo-svg = Imagen vectorial SVG
tipo-mp3 = Música MP3
tipo-wav = Audio WAV
tipo-flac = Audio FLAC
tipo-aac = Audio AAC
tipo-m4a = Audio M4A
tipo-ogg = Audio OGG
tipo-opus = Audio Opus
tipo-wma = Audio de Windows Media
tipo-aiff = Audio AIFF
tipo-amr = Grabación de voz AMR
tipo-mid = Música MIDI
tipo-mp4 = Vídeo MP4
tipo-mov = Vídeo QuickTime (iPhone)
tipo-m4v = Vídeo M4V
tipo-3gp = Vídeo de móvil 3GP
tipo-avi = Vídeo AVI
tipo-mkv = Vídeo Matroska
tipo-webm = Vídeo WebM
tipo-wmv = Vídeo de Windows Media
tipo-flv = Vídeo Flash
tipo-mts = Vídeo de videocámara AVCHD
tipo-m2ts = Vídeo Blu-ray/AVCHD
tipo-mpg = Vídeo MPEG
tipo-ts = Vídeo MPEG-TS
tipo-dxf = Dibujo CAD DXF
tipo-dwg = Dibujo de AutoCAD
tipo-dwf = Dibujo DWF
tipo-skp = Modelo de SketchUp
tipo-stl = Modelo 3D STL
tipo-obj = Modelo 3D OBJ
tipo-step = Modelo CAD STEP
tipo-stp = Modelo CAD STEP
tipo-igs = Modelo CAD IGES
tipo-ifc = Modelo BIM IFC
tipo-cr2 = Foto RAW de Canon
tipo-cr3 = Foto RAW de Canon
tipo-nef = Foto RAW de Nikon
tipo-arw = Foto RAW de Sony
tipo-dng = Foto RAW DNG
tipo-orf = Foto RAW de Olympus
tipo-rw2 = Foto RAW de Panasonic
tipo-raf = Foto RAW de Fujifilm
tipo-pst = Buzón de correo de Outlook
tipo-ost = Buzón sin conexión de Outlook
tipo-mbox = Buzón de correo MBOX
tipo-sqlite = Base de datos SQLite
tipo-db = Base de datos
tipo-mdb = Base de datos de Access 2003
tipo-accdb = Base de datos de Access
tipo-ttf = Fuente TrueType
tipo-otf = Fuente OpenType
tipo-woff = Fuente web

## Trabajo con un archivo (aplicación y línea de comandos)

tipo-nao-reconhecido = Tipo no reconocido
nao-consegui-ler-arquivo = No se pudo leer el archivo: { $erro }
sem-motor = La reparación de este tipo de archivo llegará en una próxima versión.
original-somente-leitura = Original abierto solo para lectura. Huella digital guardada (SHA-256 { $sha }…).
original-intacto = El original sigue exactamente igual (SHA-256 comprobado).
original-sumiu = El original ya no está en { $caminho }: se borró o se movió durante el trabajo.
nao-foi-possivel-reparar = No se pudo reparar: { $erro }
relatorio-falhou = No se pudo guardar el informe: { $erro }
erro-criar-pasta = no se pudo crear la carpeta { $caminho } ({ $erro })
erro-gravar-copia = no se pudo guardar la copia reparada { $caminho } ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = el disco es de solo lectura
motivo-sem-espaco = no queda espacio libre en el disco
motivo-sem-permissao = no hay permiso para escribir ahí
motivo-nome-ocupado = ya hay ahí algo con ese nombre que no es una carpeta
motivo-sistema = el sistema rechazó la operación (error { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = La copia reparada no se puede guardar en { $caminho }: { $motivo }.
# El informe queda junto a la copia reparada, por ejemplo: foto (reparado).jpg - informe.txt
nome-relatorio = informe
nome-encurtado = El nombre superaba el límite de 255 bytes del sistema de archivos y se acortó: { $nome }

## Etapas del diario (informe)

etapa-inicio = inicio
etapa-diagnostico = diagnóstico
etapa-reparo = reparación
etapa-validacao = validación
etapa-fim = fin
etapa-extracao = extracción
