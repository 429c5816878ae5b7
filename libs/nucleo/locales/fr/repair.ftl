# Tessel Repair — messages en français (fr).
# La langue de référence est pt-BR : chaque id de pt-BR doit exister ici, avec les mêmes variables.

## Commun

arquivo = fichier
sufixo-reparado = réparé
pasta-reparados = Réparés
nada-aproveitavel = aucun contenu récupérable
motivo-desconhecido = raison inconnue
reparo-gravado = Fichier réparé enregistré sous { $caminho }
validacao-ok = Vérifié avec un lecteur indépendant : le fichier réparé s’ouvre sans erreur.
validacao-ok-partes = Vérifié avec un lecteur indépendant : le fichier s’ouvre et { $n ->
    [one] sa { $n } partie se lit
   *[other] ses { $n } parties se lisent
} sans erreur.
validacao-parcial = Le fichier réparé s’ouvre ; parties lues sans erreur : { $ok } sur { $total }.
validacao-falhou = Le lecteur indépendant n’a pas pu ouvrir le résultat : { $motivo }

## Moteurs

motor-zip = zip / Office moderne
motor-pdf = PDF
motor-ole2 = ancien Office
motor-wav = audio WAV
motor-mp3 = audio MP3
motor-mp4 = vidéo MP4/MOV
motor-jpeg = photo JPEG
motor-png = image PNG
motor-gif = image GIF
motor-bmp = image BMP
motor-texto = texte et données

## Zip : résumé issu du diagnostic du zip

zip-bytes-antes = Le fichier contient { $n ->
    [one] { $n } octet parasite
   *[other] { $n } octets parasites
} avant le début du zip.
zip-sem-indice = L’index de fin du fichier a disparu (fichier tronqué ou fin perdue).
zip-indice-incompleto = L’index de fin du fichier est incomplet : éléments listés : { $lidas } sur { $declaradas }.
zip-final-zerado = La fin du fichier est remplie de zéros ({ $n } octets).
zip-resumo-saudavel = Le fichier est sain.
zip-resumo-reparavel = Il peut être entièrement réparé.
zip-resumo-parcial = Une partie du contenu peut être récupérée.
zip-resumo-irrecuperavel = Aucun contenu récupérable.

## État des parties et verdict

estado-integro = intacte
estado-com-erros = avec erreurs
estado-parcial = partielle
estado-perdido = perdue
estado-nao-conferido = non vérifiée
estado-refeito = reconstruite
veredito-saudavel = Sain
veredito-reparavel = Réparable
veredito-parcial = Récupération partielle
veredito-irrecuperavel = Irréparable
sinal-verde = vert
sinal-amarelo = jaune
sinal-vermelho = rouge

## Erreurs à l’ouverture de l’original

erro-nao-encontrado = fichier introuvable : { $caminho }
erro-nao-e-arquivo = ce n’est pas un fichier : { $caminho }
erro-leitura = erreur de lecture : { $erro }
erro-original-mudou = l’original a changé pendant le travail (SHA-256 { $antes } -> { $depois })
erro-original-encurtado = un autre programme a tronqué l’original pendant le travail : { $caminho }

## Rapport (.txt)

rel-titulo = TESSEL REPAIR - RAPPORT DE RÉPARATION
rel-original = Original
rel-tamanho = Taille
rel-resultado = Résultat
rel-situacao = État
rel-sinal = voyant { $cor }
rel-partes = Parties
rel-contagem = intactes : { $integros }, avec erreurs : { $com_erros }, partielles : { $parciais }, perdues : { $perdidos }, non vérifiées : { $nao_conferidos }, reconstruites : { $refeitos }
rel-recuperado = Récupéré
rel-recuperado-tudo = 100 % du contenu
rel-recuperado-cerca = environ { $pct } % du contenu
rel-recuperado-desconhecido = tout ce qui restait dans le fichier (la taille d’origine de la partie coupée est inconnue)
rel-errado = CE QUI N’ALLAIT PAS
rel-partes-titulo = PARTIES DU FICHIER
rel-passos = ÉTAPE PAR ÉTAPE

## Moteur zip (Word, Excel et PowerPoint modernes, ODF, EPUB, zip)

zip-analisando = Analyse de { $tamanho } de données.
zip-assinatura-ok = Le début du fichier porte la signature zip (PK).
zip-sem-assinatura = Le fichier ne commence pas par la signature zip. Son début est peut-être endommagé ; je vais chercher les fichiers internes dans le reste.
zip-final-zerado-diario = La fin du fichier est remplie de zéros ({ $tamanho }, { $pct } % du fichier). En général, cela signifie que l’enregistrement ou la copie s’est arrêté avant la fin.
zip-indice-ok = L’index de fin du zip est complet et liste { $n ->
    [one] { $n } fichier
   *[other] { $n } fichiers
}.
zip-indice-danificado = L’index de fin du zip existe, mais il est endommagé : il liste { $declaradas ->
    [one] { $declaradas } fichier
   *[other] { $declaradas } fichiers
} et je n’ai pu en lire que { $lidas }.
zip-indice-ausente = L’index de fin du zip est introuvable. C’est pourquoi Windows et d’autres programmes disent que le fichier est corrompu. Je vais retrouver chaque fichier interne par son propre en-tête.
zip-prefixo = Il y a { $tamanho } de données avant le zip proprement dit.
zip-varredura = { $n ->
    [one] L’analyse a trouvé { $n } en-tête de fichier interne.
   *[other] L’analyse a trouvé { $n } en-têtes de fichiers internes.
}
zip-obs-alem-do-fim = l’index pointe au-delà de la fin du fichier (passage perdu)
zip-pelo-indice = { $n ->
    [one] J’ai utilisé l’index pour localiser { $n } fichier de plus dont l’en-tête était endommagé.
   *[other] J’ai utilisé l’index pour localiser { $n } fichiers de plus dont l’en-tête était endommagé.
}
zip-xml-fechado = { $nome } : XML tronqué ; { $tamanho } peuvent être récupérés en fermant les balises restées ouvertes.
zip-obs-xml-fechado = XML fermé pour pouvoir l’ouvrir
zip-obs-xml-inutil = le passage récupéré ne contient pas de XML exploitable
zip-e-office = D’après son contenu, c’est un document Office moderne (Word, Excel ou PowerPoint).
zip-referencias-perdidas = { $n ->
    [one] { $nome } : pointe vers { $n } partie perdue. Je vais retirer cette référence, sinon Office signale un contenu illisible.
   *[other] { $nome } : pointe vers { $n } parties perdues. Je vais retirer ces références, sinon Office signale un contenu illisible.
}
zip-obs-referencias = { $n ->
    [one] { $n } référence à une partie perdue retirée
   *[other] { $n } références à des parties perdues retirées
}
zip-peca-workbook = le sommaire du classeur, qui liste les feuilles
zip-peca-content-types = la table des types du document
zip-peca-rels = le lien vers le contenu principal
zip-refazer-peca = { $nome } manque ou est endommagé ({ $descricao }). Sans lui, Office refuse le fichier ; je vais le reconstruire.
zip-obs-refeito = reconstruit à partir des parties trouvées ({ $descricao })
zip-concl-saudavel = Le zip est sain : { $total ->
    [one] { $total } fichier interne, vérifié.
   *[other] { $total } fichiers internes, tous vérifiés.
}
zip-concl-reparavel = Il peut être entièrement réparé (fichiers intacts : { $integros } sur { $total }) ; seule la structure doit être reconstruite.
zip-concl-parcial = Récupération partielle — intacts : { $integros }, avec erreurs : { $com_erros }, partiels : { $parciais }, perdus : { $perdidos } (environ { $pct } % des données).
zip-concl-irrecuperavel = Je n’ai trouvé aucun contenu récupérable dans ce fichier.
zip-obs-trecho-sumiu = les données se trouvaient dans un passage qui n’existe plus
zip-obs-senha = protégé par mot de passe : copié tel quel, sans vérification
zip-obs-compressao = compression { $metodo } pas encore prise en charge : copié tel quel
zip-obs-sem-crc = pas de CRC pour vérifier
zip-obs-crc-diferente = lu jusqu’au bout, mais le contenu ne correspond pas à l’original (CRC différent)
zip-obs-acaba-no-comeco = les données s’arrêtent dès le début
zip-obs-cortado = le fichier a été coupé au milieu de cet élément ; j’en ai récupéré le début
zip-obs-ilegivel = les données deviennent illisibles en cours de route ({ $erro }) ; j’ai récupéré ce qui précédait
zip-gravando = Écriture du fichier réparé dans { $caminho }
zip-item-perdido = { $nome } : perdu, laissé de côté ({ $motivo }).
zip-item-salvo = { $nome } : { $tamanho } récupérés — { $obs }.
zip-validacao-ok = Vérifié avec un lecteur indépendant : le zip s’ouvre et { $total ->
    [one] son { $total } fichier interne se lit sans erreur.
   *[other] ses { $total } fichiers internes se lisent sans erreur.
}
zip-validacao-parcial = Le zip s’ouvre ; fichiers internes lus sans erreur : { $ok } sur { $total } ; les autres n’ont pas pu être lus en entier.
zip-validacao-falhou = Le fichier écrit ne s’est pas ouvert dans le lecteur indépendant : { $erro }
deflate-parou = le flux deflate a cessé d’avancer
deflate-invalido = deflate invalide : { $erro }
tamanho-desconhecido = taille inconnue

## Moteur PDF

## Moteur de l’ancien Office (doc, xls, ppt, msg)

## Audio et vidéo (commun)

## Moteur WAV

## Moteur MP3

## Moteur MP4/MOV

## Images (commun)

val-imagem-sem-pixels = l’image n’a pas de pixels
dimensoes = { $largura } x { $altura } pixels
parte-imagem = Image ({ $dims })
obs-linhas = { $linhas } lignes sur { $total }
imagem-concl-saudavel = L’image est saine ({ $dims }).
imagem-concl-reparavel = L’image peut être entièrement réparée ({ $dims }).

## Moteur BMP

bmp-examinando = Examen de l’image BMP ({ $tamanho }).
bmp-cabecalho = L’en-tête de l’image BMP est abîmé.
bmp-assinatura = La signature « BM » du début était abîmée ; corrigée.
bmp-posicao = La position des pixels dans l’en-tête était fausse ; corrigée.
bmp-cortada = L’image a été coupée : { $linhas } lignes sur { $total } sont dans le fichier ; le reste reste noir.
bmp-tamanho = La taille du fichier dans l’en-tête était fausse ; corrigée.
bmp-concl-parcial = On peut sauver la partie de l’image qui est dans le fichier ({ $dims }).

## Moteur GIF

gif-examinando = Examen de l’image GIF ({ $tamanho }).
gif-comeco = Le début de l’image GIF est abîmé.
gif-parte-quadros = { $n ->
    [one] { $n } image complète ({ $dims })
   *[other] { $n } images complètes ({ $dims })
}
gif-parte-ultimo = Dernière image
gif-obs-cortado = coupée : seul le haut apparaît
gif-lixo = Il y a des données étrangères après la dernière image ; elles ont été retirées.
gif-sem-fim = L’image a été coupée et a perdu sa marque de fin.
gif-concl-nada = Aucune image de l’animation n’a pu être sauvée.
gif-concl-saudavel = { $n ->
    [one] L’image est saine ({ $dims }, { $n } image).
   *[other] L’image est saine ({ $dims }, { $n } images).
}
gif-concl-reparavel = { $n ->
    [one] Réparable entièrement ({ $dims }, { $n } image).
   *[other] Réparable entièrement ({ $dims }, { $n } images).
}
gif-concl-parcial = { $n ->
    [one] On peut sauver { $n } image complète et une partie de la dernière.
   *[other] On peut sauver { $n } images complètes et une partie de la dernière.
}

## Moteur PNG

png-examinando = Examen de l’image PNG ({ $tamanho }).
png-modo-texto = La signature du début a été modifiée par un transfert en mode texte ; d’autres passages de l’image peuvent être modifiés.
png-assinatura = La signature du début de l’image est abîmée.
png-lixo = { $tamanho } de données étrangères entre les blocs ont été sautés.
png-bloco-opcional = Bloc facultatif « { $bloco } » abîmé, retiré.
png-crc = { $n ->
    [one] { $n } bloc avec un contrôle (CRC) erroné ; beaucoup de programmes refusent l’image à cause de cela.
   *[other] { $n } blocs avec un contrôle (CRC) erroné ; beaucoup de programmes refusent l’image à cause de cela.
}
png-sem-ihdr = Il manque le bloc qui donne la taille et les couleurs de l’image (IHDR).
png-concl-sem-ihdr = Sans l’en-tête, impossible de savoir comment dessiner l’image.
png-sem-pixels = L’image n’a pas de données de pixels.
png-sem-fim = Il manque la marque de fin de l’image (fichier coupé).
png-estragado-comeco = Les données de l’image sont abîmées dès le début ; presque rien n’a pu être lu.
png-concl-nada = Il ne reste aucune partie visible de l’image.
png-cortada = L’image a été coupée : environ { $linhas } lignes sur { $total } sont dans le fichier ; le reste reste noir ou transparent.
png-fim-comprimido = Les données compressées ne se terminent pas correctement, mais tous les pixels sont là.
png-concl-parcial = On peut sauver le haut de l’image ({ $dims }).

## Moteur JPEG

jpeg-bloco-exif = informations de l’appareil (EXIF)
jpeg-bloco-jfif = en-tête JFIF
jpeg-bloco-icc = profil de couleur
jpeg-bloco-photoshop = informations Photoshop
jpeg-bloco-comentario = commentaire
jpeg-bloco-app = données supplémentaires APP{ $n }
jpeg-bloco-outro = bloc { $codigo }
jpeg-examinando = Examen de la photo JPEG ({ $tamanho }).
jpeg-sem-comeco = Le début de la photo a disparu (les tables qui disent comment la décoder). Pour la refaire, il faut une photo de référence du même appareil ; cette fonction arrive dans une prochaine version.
jpeg-concl-sem-comeco = Je n’ai pas trouvé le début de la photo dans ce fichier.
jpeg-lixo-antes = Il y avait { $tamanho } de données étrangères avant le début de la photo.
jpeg-lixo-pulado = { $tamanho } étrangers sautés.
jpeg-bloco-estragado = Le bloc { $bloco } est abîmé et fait refuser la photo par beaucoup de programmes ; il a été retiré.
jpeg-obs-retirado = abîmé, retiré
jpeg-sem-tabelas = Il manque les tables qui disent comment décoder la photo. Pour les refaire, il faut une photo de référence du même appareil ; cette fonction arrive dans une prochaine version.
jpeg-concl-sem-tabelas = La photo ne peut pas être décodée sans les tables du début.
jpeg-sem-huffman = La photo n’a pas ses propres tables de Huffman (courant avec les caméras vidéo).
jpeg-zeros-fim = { $tamanho } de zéros après la fin de la photo ont été retirés.
jpeg-cortada = La photo a été coupée (copie interrompue) : le bas peut apparaître en gris.
parte-foto = Photo ({ $dims })
jpeg-obs-baixo = le bas manque
jpeg-concl-saudavel = La photo est saine ({ $dims }).
jpeg-concl-reparavel = La photo peut être entièrement réparée ({ $dims }).
jpeg-concl-parcial = On peut sauver le haut de la photo ({ $dims }).

## Moteur texte (txt, csv, json, xml, html, rtf...)

## Identification du fichier

ident-vazio = Le fichier est vide (0 octet). Il n’y a aucun contenu à récupérer.
ident-zerado = Le début du fichier ne contient que des zéros. Cela arrive souvent quand le fichier n’a été écrit qu’à moitié ou que le disque a perdu cette portion.
ident-outro-tipo = D’après son contenu, ce fichier est du type { $tipo } (.{ $ext }), et non celui qu’indique son extension.

## Familles de formats

familia-zip = zip / Office moderne
familia-ole2 = ancien Office (OLE2)
familia-pdf = PDF
familia-texto = texte et données
familia-imagem = image
familia-audio = audio
familia-video = vidéo
familia-compactado = archive compressée
familia-cad = CAO et 3D
familia-fotoraw = photo RAW
familia-emailbanco = e-mail et base de données
familia-fonte = police

## Types de fichiers (description de chaque extension)

tipo-docx = Document Word
tipo-docm = Document Word avec macros
tipo-dotx = Modèle Word
tipo-dotm = Modèle Word avec macros
tipo-xlsx = Classeur Excel
tipo-xlsm = Classeur Excel avec macros
tipo-xltx = Modèle Excel
tipo-xltm = Modèle Excel avec macros
tipo-pptx = Présentation PowerPoint
tipo-pptm = Présentation PowerPoint avec macros
tipo-ppsx = Diaporama PowerPoint
tipo-potx = Modèle PowerPoint
tipo-odt = Texte LibreOffice
tipo-ods = Classeur LibreOffice
tipo-odp = Présentation LibreOffice
tipo-odg = Dessin LibreOffice
tipo-ott = Modèle de texte LibreOffice
tipo-epub = Livre numérique EPUB
tipo-xps = Document XPS
tipo-oxps = Document OpenXPS
tipo-vsdx = Diagramme Visio
tipo-pages = Document Pages (Apple)
tipo-numbers = Feuille de calcul Numbers (Apple)
tipo-key = Présentation Keynote (Apple)
tipo-3mf = Modèle 3D pour impression
tipo-kmz = Carte Google Earth
tipo-cbz = Bande dessinée
tipo-zip = Archive ZIP
tipo-jar = Programme Java
tipo-apk = Application Android
tipo-ipa = Application iOS
tipo-war = Application web Java
tipo-nupkg = Paquet NuGet
tipo-rar = Archive RAR
tipo-7z = Archive 7-Zip
tipo-tar = Archive TAR
tipo-gz = Archive GZIP
tipo-tgz = Archive TAR compressée
tipo-bz2 = Archive BZIP2
tipo-xz = Archive XZ
tipo-cab = Archive CAB de Windows
tipo-iso = Image disque ISO
tipo-doc = Document Word 97-2003
tipo-dot = Modèle Word 97-2003
tipo-xls = Classeur Excel 97-2003
tipo-xlt = Modèle Excel 97-2003
tipo-ppt = Présentation PowerPoint 97-2003
tipo-pps = Diaporama PowerPoint 97-2003
tipo-pot = Modèle PowerPoint 97-2003
tipo-msg = Message Outlook
tipo-vsd = Diagramme Visio 2003
tipo-pub = Composition Publisher
tipo-mpp = Projet MS Project
tipo-pdf = Document PDF
tipo-ai = Illustration Illustrator
tipo-txt = Texte brut
tipo-rtf = Texte mis en forme RTF
tipo-csv = Tableau CSV
tipo-tsv = Tableau TSV
tipo-html = Page web
tipo-htm = Page web
tipo-xml = Données XML
tipo-json = Données JSON
tipo-md = Texte Markdown
tipo-sql = Script SQL
tipo-log = Journal d’événements
tipo-ini = Configuration INI
tipo-eml = E-mail
tipo-ics = Événement d’agenda
tipo-vcf = Contact vCard
tipo-srt = Sous-titres
tipo-jpg = Photo JPEG
tipo-jpeg = Photo JPEG
tipo-png = Image PNG
tipo-gif = Image GIF
tipo-bmp = Image BMP
tipo-tif = Image TIFF
tipo-tiff = Image TIFF
tipo-webp = Image WebP
tipo-heic = Photo HEIC (iPhone)
tipo-heif = Photo HEIF
tipo-psd = Image Photoshop
tipo-ico = Icône
tipo-svg = Image vectorielle SVG
tipo-mp3 = Musique MP3
tipo-wav = Audio WAV
tipo-flac = Audio FLAC
tipo-aac = Audio AAC
tipo-m4a = Audio M4A
tipo-ogg = Audio OGG
tipo-opus = Audio Opus
tipo-wma = Audio Windows Media
tipo-aiff = Audio AIFF
tipo-amr = Enregistrement vocal AMR
tipo-mid = Musique MIDI
tipo-mp4 = Vidéo MP4
tipo-mov = Vidéo QuickTime (iPhone)
tipo-m4v = Vidéo M4V
tipo-3gp = Vidéo de téléphone mobile 3GP
tipo-avi = Vidéo AVI
tipo-mkv = Vidéo Matroska
tipo-webm = Vidéo WebM
tipo-wmv = Vidéo Windows Media
tipo-flv = Vidéo Flash
tipo-mts = Vidéo de caméscope AVCHD
tipo-m2ts = Vidéo Blu-ray/AVCHD
tipo-mpg = Vidéo MPEG
tipo-ts = Vidéo MPEG-TS
tipo-dxf = Dessin CAO DXF
tipo-dwg = Dessin AutoCAD
tipo-dwf = Dessin DWF
tipo-skp = Modèle SketchUp
tipo-stl = Modèle 3D STL
tipo-obj = Modèle 3D OBJ
tipo-step = Modèle CAO STEP
tipo-stp = Modèle CAO STEP
tipo-igs = Modèle CAO IGES
tipo-ifc = Maquette BIM IFC
tipo-cr2 = Photo RAW Canon
tipo-cr3 = Photo RAW Canon
tipo-nef = Photo RAW Nikon
tipo-arw = Photo RAW Sony
tipo-dng = Photo RAW DNG
tipo-orf = Photo RAW Olympus
tipo-rw2 = Photo RAW Panasonic
tipo-raf = Photo RAW Fujifilm
tipo-pst = Boîte aux lettres Outlook
tipo-ost = Boîte aux lettres Outlook hors connexion
tipo-mbox = Boîte aux lettres MBOX
tipo-sqlite = Base de données SQLite
tipo-db = Base de données
tipo-mdb = Base de données Access 2003
tipo-accdb = Base de données Access
tipo-ttf = Police TrueType
tipo-otf = Police OpenType
tipo-woff = Police web

## Travail sur un fichier (application et ligne de commande)

tipo-nao-reconhecido = Type non reconnu
nao-consegui-ler-arquivo = Impossible de lire le fichier : { $erro }
sem-motor = La réparation de ce type de fichier arrivera dans une prochaine version.
original-somente-leitura = Original ouvert en lecture seule. Empreinte enregistrée (SHA-256 { $sha }…).
original-intacto = L’original est resté exactement identique (SHA-256 vérifié).
nao-foi-possivel-reparar = Réparation impossible : { $erro }
relatorio-falhou = Impossible d’enregistrer le rapport : { $erro }
# Le rapport se trouve à côté de la copie réparée, par exemple : photo (réparé).jpg - rapport.txt
nome-relatorio = rapport

## Étapes du journal (rapport)

etapa-inicio = début
etapa-diagnostico = diagnostic
etapa-reparo = réparation
etapa-validacao = validation
etapa-fim = fin
etapa-extracao = extraction
