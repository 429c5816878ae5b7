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

ole2-planilha-padrao = Feuille{ $n }
ole2-obs-setor-livre = la chaîne pointe vers un secteur marqué comme libre
ole2-obs-voltas = la chaîne tourne en rond (secteur répété)
ole2-obs-setor-fora = le secteur { $setor } est hors de la table
ole2-obs-sequencia = { $problema } ; lu à la suite depuis le premier secteur (des passages peuvent être intervertis)
ole2-obs-corrente-curta = chaîne trop courte
ole2-obs-acaba-antes = le fichier s’arrête avant : { $lido } sur { $total }
ole2-obs-fora-do-arquivo = une partie des données se trouvait hors du fichier
ole2-examinando = Examen du document Office ancien ({ $tamanho }).
ole2-parte-problema = { $nome } : { $obs }.
ole2-conteiner-falhou = Je n’ai pas pu assembler le nouveau conteneur : { $erro }
ole2-concl-nada = Le document n’a aucun contenu récupérable.
ole2-concl-saudavel = Le document est sain : { $total } parties internes, toutes vérifiées.
ole2-concl-reparavel = Réparation complète possible : le contenu est entier, seule la structure doit être refaite.
ole2-concl-parcial = Récupération partielle : { $integras } parties entières, { $com_erros } avec des erreurs possibles, { $parciais } incomplètes et { $perdidas } perdues.
ole2-pequeno = Le fichier est trop petit pour être un document Office ancien.
ole2-assinatura = La signature du début du fichier est abîmée. Je vais essayer de le lire quand même.
ole2-setor-invalido = L’en-tête indique une taille de secteur invalide ({ $valor }) ; j’utiliserai 512.
ole2-fat-incompleta = La table des secteurs (FAT) est incomplète : { $lidas } morceaux sur { $total }.
ole2-fat-fora = { $n ->
    [one] { $n } morceau de la table des secteurs se trouvait hors du fichier (fichier tronqué).
   *[other] { $n } morceaux de la table des secteurs se trouvaient hors du fichier (fichier tronqué).
}
ole2-cortado = Le fichier semble tronqué : { $n } secteurs utilisés se trouvent après la fin.
ole2-diretorio-danificado = Le répertoire interne est abîmé : { $problema }.
ole2-diretorio-achado = J’ai trouvé le répertoire en cherchant dans tout le fichier.
ole2-diretorio-sumiu = Le répertoire interne a disparu : impossible de savoir où commence chaque partie du document.
ole2-diretorio-lido = Répertoire lu : { $n } entrées.
ole2-mini-danificado = Le bloc des petites parties est abîmé : { $problema }.
ole2-minifat-danificada = La table des petites parties est abîmée : { $problema }.
ole2-orfas = { $n ->
    [one] { $n } partie était détachée de l’arbre du répertoire ; elle a été récupérée.
   *[other] { $n } parties étaient détachées de l’arbre du répertoire ; elles ont été récupérées.
}
ole2-obs-sem-dados = aucune donnée
ole2-sem-1table = La table de Word (1Table) manque : Word risque de ne pas l’ouvrir, mais le texte peut être sauvé.
ole2-sem-current-user = La partie « Current User » de PowerPoint manque.
ole2-tipo-word = document Word
ole2-tipo-excel = classeur Excel
ole2-tipo-powerpoint = présentation PowerPoint
ole2-tipo-outlook = message Outlook
ole2-tipo-documento = document
ole2-reconhecido = Contenu reconnu : { $tipo }.
ole2-parte-planilha = Feuille « { $nome } »
ole2-obs-celulas = { $n } cellules sauvées (valeurs, sans mise en forme ni formules)
ole2-concl-xlsx = La structure du classeur a été perdue, mais { $celulas } cellules de { $planilhas ->
    [one] { $planilhas } feuille ont été sauvées
   *[other] { $planilhas } feuilles ont été sauvées
} dans un nouveau classeur (.xlsx), sans mise en forme.
ole2-sufixo-dados = données récupérées
ole2-sufixo-texto = texte récupéré
ole2-parte-texto = Texte du document
ole2-obs-paragrafos = { $n } paragraphes sauvés, sans mise en forme ni images
ole2-concl-docx = La structure du document a été perdue, mais le texte ({ $n } paragraphes) a été sauvé dans un nouveau document (.docx), sans mise en forme.
ole2-concl-nada-texto = Il ne reste ni structure ni texte lisible dans ce document.
ole2-obs-trechos = { $n } passages de texte sauvés, sans mise en forme
ole2-concl-txt = La structure du document a été perdue, mais les passages de texte lisibles ont été sauvés dans un fichier .txt.
ole2-obs-leitura-demais = le répertoire désigne plus de données que le fichier n’en contient ; cette partie a été laissée de côté

## Audio et vidéo (commun)

## Moteur WAV

## Moteur MP3

## Moteur MP4/MOV

## Images (commun)

## Moteur BMP

## Moteur GIF

## Moteur PNG

## Moteur JPEG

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
