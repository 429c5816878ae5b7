# Catálogo de las pantallas: español.
# Mismos ids, orden y variables que la referencia en portugués de Brasil.

## General

arquivos-n = { $n ->
        [one] { $n } archivo
       *[other] { $n } archivos
    }
quanto-em-parte = en parte
quanto-cerca = alrededor del { $pct }%
pasta-reparados = Reparados
nenhum = ninguno
voltar = Volver
abrir = Abrir
relatorio = Informe
so-leitura = solo lectura
em-breve = próximamente
passo = Paso { $n } de 4
passo-nome = Paso { $n } de 4 · { $nome }

## Veredictos y estado de las partes

veredito-saudavel = En buen estado
veredito-reparavel = Reparable
veredito-parcial = Recuperación parcial
veredito-irrecuperavel = Irreparable
estado-integro = íntegro
estado-com-erros = con errores
estado-parcial = parcial
estado-perdido = perdido
estado-nao-conferido = sin comprobar
estado-refeito = reconstruido

## Etapas del registro

etapa-inicio = inicio
etapa-diagnostico = diagnóstico
etapa-reparo = reparación
etapa-validacao = validación
etapa-fim = fin
etapa-extracao = extracción

## Barra de título

tb-originais = Originales protegidos · solo lectura
tb-tema = Tema claro/oscuro
tb-idioma = Idioma
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Cerrar

## Riel de pasos

tela-arquivos = Archivos
tela-diagnostico = Diagnóstico
tela-reparo = Reparación
tela-relatorio = Informe
trilho-titulo = Tu reparación
trilho-examinando = Examinando { $atual } de { $total }
trilho-tem-conserto = { $n } de { $total } tienen arreglo
trilho-andamento = En curso · { $feitos } de { $total }
trilho-concluido = Terminado
originais-dica = Los archivos originales se abren solo para lectura
originais = Originales
originais-nunca = solo lectura, nunca modificados
modo = Modo
modo-guiado = Guiado
modo-tecnico = Técnico
tipos-com-conserto = { $n } tipos de archivo ya tienen arreglo.

## Pantalla de archivos

arq-titulo = Vamos a arreglar tus archivos sin poner en riesgo el original.
arq-lead = Trae el documento, la hoja de cálculo, el PDF, la foto o el vídeo que no se abre. Siempre trabajamos sobre una copia: el archivo original nunca se modifica.
arq-identificando = Identificando los archivos…
arq-arraste = Arrastra aquí los archivos o una carpeta
arq-tipos = Word, Excel, PowerPoint, PDF, zip, fotos, música, vídeos y { $n } tipos más
arq-escolher-arquivos = Elegir archivos
arq-escolher-pasta = Elegir carpeta
arq-proxima-versao = { $tipo } · la reparación de este tipo llegará en una próxima versión
arq-tirar = Quitar { $nome } de la lista
promessa-original = El original queda intacto
promessa-original-d = Lo leemos una sola vez y al final comprobamos que nada cambió.
promessa-ver = Ves lo que está roto
promessa-ver-d = Antes de reparar, explicamos el problema de cada archivo.
promessa-local = Todo en tu ordenador
promessa-local-d = Ningún archivo se envía a internet.
arq-adicione = Añade al menos un archivo para empezar.
arq-vamos-abrir = { $n ->
        [one] { $n } archivo · lo abriremos solo para lectura.
       *[other] { $n } archivos · los abriremos solo para lectura.
    }
arq-sem-conserto = { $n ->
        [one] { $n } aún sin arreglo en esta versión.
       *[other] { $n } aún sin arreglo en esta versión.
    }
arq-examinar = Examinar archivos
arq-nada-encontrado = No encontramos ningún archivo para examinar: la carpeta está vacía o no se pudo leer.
arq-erro-exame = No se pudieron examinar los archivos: { $erro }

## Pantalla de diagnóstico

diag-examinando = Examinando tus archivos…
diag-consertar-todos = { $n ->
        [one] El archivo se puede arreglar
       *[other] Los { $n } archivos se pueden arreglar
    }
diag-consertar-alguns = Se pueden arreglar { $n } de { $total } archivos
diag-saudaveis = { $n ->
        [one] El archivo está en buen estado
       *[other] Los archivos están en buen estado
    }
diag-nada = No encontramos contenido que salvar
diag-lead = Examinamos cada archivo por dentro, como lo haría el programa original. Elige uno para ver qué está roto.
chip-sem-conserto = Aún sin arreglo
chip-fila = En cola
chip-examinando = Examinando
chip-nao-leu = No se pudo leer
diag-nada-gravado = Hasta ahora solo hemos leído los archivos. No se ha escrito nada.
diag-sem-lugar = { $n ->
        [one] La copia de un archivo no se podría guardar: la carpeta junto al original no admite escritura.
       *[other] Las copias de { $n } archivos no se podrían guardar: la carpeta junto a los originales no admite escritura.
    }
diag-reparar = { $n ->
        [one] Reparar { $n } archivo
       *[other] Reparar { $n } archivos
    }
painel-escolha = Elige un archivo.
painel-proxima-versao = { $tipo }. La reparación de este tipo de archivo llegará en una próxima versión.
painel-examinando = Examinando { $nome }…
painel-fila = En cola para el examen.
painel-erro = No pudimos leer este archivo: { $erro }
met-partes = Partes halladas
met-partes-h = en el archivo
met-integras = Íntegras
met-integras-h = comprobadas
met-refazer = Por rehacer
met-problema = Con problemas
met-pecas = piezas
met-partes-u = partes
met-dados = Datos
met-ate-corte = Hasta el corte
met-restou = lo que quedó
met-recuperaveis = recuperables
dica-saudavel = Este archivo no necesita reparación. Si no se abre, el problema puede estar en el programa con que se abre (una versión antigua, falta un complemento).
partes-titulo = Partes internas (detalle técnico)
col-parte = Parte
col-situacao = Estado
col-tamanho = Tamaño
col-obs = Observación

## Pantalla de reparación

tarefa-inicio = Abrir el original solo para lectura y guardar su huella digital (SHA-256)
tarefa-diagnostico = Encontrar y comprobar cada parte del archivo
tarefa-reparo = Montar la copia reparada
tarefa-validacao = Volver a abrirla con un lector independiente
tarefa-fim = Comprobar que el original no cambió
licao-inicio = Protegiendo el original
licao-diagnostico = Examinando el archivo por dentro
licao-reparo = Montando la copia reparada
licao-validacao = Comprobando que el resultado se abre
licao-fim = Comprobando el original
licao-trabalhando = Trabajando
licao-preparando = Preparando
rep-concluido = Reparación terminada
rep-reparando = Reparando { $nome }
rep-lead = Trabajamos sobre una copia, en orden: primero lo más seguro, después lo que exige reconstrucción.
rep-acontecendo = Qué está pasando
rep-falhou = No se pudo reparar
rep-abrindo = Abriendo el archivo.
mini-integra = Parte íntegra
mini-aproveitada = Parte cortada o con errores, aprovechada
mini-refeita = Pieza rehecha por Tessel Repair
fila-reparando = Reparando…
fila-concluido = Terminado · { $quanto }
rep-tempo = Suele tardar menos de un minuto por archivo.
rep-ver-relatorio = Ver el informe
fila-rotulo = Cola de reparación
diario-rotulo = Registro técnico

## Pantalla de informe

rel-nada-salvo = No se pudieron salvar estos archivos.
rel-pronto = { $n ->
        [one] Listo. Tu archivo está reparado.
       *[other] Listo. Tus archivos están reparados.
    }
rel-onde = { $n ->
        [one] Está en la carpeta { $pasta }, junto al original.
       *[other] Están en la carpeta { $pasta }, junto a los originales.
    }
rel-originais-iguais = Los originales siguen como estaban.
rel-completos = Reparados por completo
rel-em-parte = Recuperados en parte
rel-sem-conserto = Sin arreglo
rel-originais = Originales
rel-intactos = Intactos
rel-atencao = Atención
rel-sha = SHA-256 comprobado
rel-sha-n = SHA-256 comprobado en { $n } de { $total }
rel-titulo = Informe de la reparación
rel-sem-conteudo = sin contenido
rel-pasta = Carpeta
rel-pasta-varias = { $pasta }, junto a cada original
rel-verificacao = Verificación
rel-verificacao-v = reabiertos por un lector independiente
rel-originais-ok = sin cambios (SHA-256)
rel-originais-ver = consulta el informe de cada archivo
rel-versao = Versión
rel-versao-v = Tessel Repair { $versao } · pruebas
rel-outros = Reparar otros archivos
rel-abrir-pasta = Abrir la carpeta { $pasta }
rel-falharam = La reparación falló
rel-com-falhas = No todas las reparaciones salieron bien.
rel-nao-conferidos = Comprobación fallida
rel-conferencia-falhou = no se abrió en el lector independiente
rel-conferencia-partes = el lector independiente leyó { $ok } de { $total } partes
rel-sem-pasta = ninguna: no se guardó nada
rel-sem-verificacao = ninguna copia que comprobar
rel-deixados = Se dejan como estaban
rel-saudavel = sano, se deja como está
rel-tipo-desconhecido = Tipo desconocido
erro-abrir = No se pudo abrir { $nome }: { $erro }

## Versión

lic-versao = Versión { $versao }
