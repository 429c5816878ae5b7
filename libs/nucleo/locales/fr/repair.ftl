# Tessel Repair — messages en français (fr).
# La langue de référence est pt-BR : chaque id de pt-BR doit exister ici, avec les mêmes variables.

## Commun

arquivo = fichier
sufixo-reparado = réparé
pasta-reparados = Réparés
nada-aproveitavel = aucun contenu récupérable
nada-aproveitavel-motivo = aucun contenu récupérable. { $motivo }
motivo-desconhecido = raison inconnue
reparo-gravado = Fichier réparé enregistré sous { $caminho }
validacao-ok = Vérifié avec un lecteur indépendant : le fichier réparé s’ouvre sans erreur.
validacao-ok-partes = Vérifié avec un lecteur indépendant : le fichier s’ouvre et { $n ->
    [one] sa { $n } partie se lit
   *[other] ses { $n } parties se lisent
} sans erreur.
validacao-parcial = Le fichier réparé s’ouvre ; parties lues sans erreur : { $ok } sur { $total }.
validacao-falhou = Le lecteur indépendant n’a pas pu ouvrir le résultat : { $motivo }
val-achado-nao-abre = La copie réparée ne s’ouvre pas dans le lecteur indépendant : { $motivo }
val-achado-erro = Le lecteur indépendant ouvre la copie réparée, mais signale une erreur : { $motivo }
val-achado-partes = Le lecteur indépendant ne lit sans erreur que { $ok } parties sur { $total } de la copie réparée.
val-achado-nada-lido = Le lecteur indépendant ouvre la copie réparée, mais n’en lit aucune partie.
val-achado-medida = Le lecteur indépendant ne lit en entier qu’une partie du contenu que le fichier déclare dans la copie réparée.
val-concl-nao-confirmado = Récupération partielle : le lecteur indépendant ne confirme pas que la copie réparée est complète.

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
erro-caminho-longo = chemin trop long pour le système : { $caminho }
erro-leitura-arquivo = erreur de lecture dans { $caminho } : { $erro }

## Rapport (.txt)

rel-titulo = TESSEL REPAIR - RAPPORT DE RÉPARATION
rel-original = Original
rel-tamanho = Taille
rel-resultado = Résultat
rel-situacao = État
rel-sinal = voyant { $cor }
rel-situacao-nao-abre = { $situacao } ; la copie ne s’ouvre pas dans le lecteur indépendant
rel-situacao-erro = { $situacao } ; le lecteur indépendant signale une erreur dans la copie
rel-situacao-partes = { $situacao } ; le lecteur indépendant n’a lu sans erreur que { $ok } parties sur { $total } de la copie
rel-situacao-nada-lido = { $situacao } ; le lecteur indépendant n’a lu aucune partie de la copie
rel-partes = Parties
rel-contagem = intactes : { $integros }, avec erreurs : { $com_erros }, partielles : { $parciais }, perdues : { $perdidos }, non vérifiées : { $nao_conferidos }, reconstruites : { $refeitos }
rel-recuperado = Récupéré
rel-recuperado-tudo = 100 % du contenu
rel-recuperado-cerca = environ { $pct } % du contenu
rel-recuperado-desconhecido = tout ce qui restait dans le fichier (la taille d’origine de la partie coupée est inconnue)
rel-errado = CE QUI N’ALLAIT PAS
rel-partes-titulo = PARTIES DU FICHIER
rel-passos = ÉTAPE PAR ÉTAPE
resumo-nome = résumé de la réparation
resumo-titulo = TESSEL REPAIR - RÉSUMÉ DE LA RÉPARATION
resumo-arquivos = Fichiers donnés : { $n }
resumo-completo = réparé
resumo-parcial = récupéré en partie
resumo-nao-conferido = copie non confirmée
resumo-falhou = la réparation a échoué
resumo-sem-conserto = irréparable
resumo-saudavel = sain, laissé tel quel
resumo-sem-motor = type pas encore réparable
resumo-desconhecido = type inconnu
resumo-copia = copie : { $saida }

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
zip-anexo-pacote = Après la fin du document, à partir de l’octet { $posicao }, il y a { $tamanho } d’un autre fichier (un paquet { $tipo }). Il ne fait pas partie du document et reste hors de la copie.
zip-preenchimento = Après la fin du zip, il y a { $tamanho } de zéros qui ne font que compléter le dernier bloc du disque ; ce n’est pas un dommage.
zip-estranhos = Un passage endommagé contient des données d’un autre fichier (un paquet { $tipo } ; fichiers internes trouvés : { $n }). Elles ne font pas partie du document et restent hors de la copie.
zip-sem-nome = fichier { $n } de l’index (nom illisible)
zip-obs-sem-nome = l’index compte ce fichier, mais ni l’index ni le balayage ne l’ont trouvé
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
zip-peca-mimetype = le type du document, placé au début du fichier
zip-peca-manifesto = la liste des parties du document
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
zip-principal-perdido = { $nome } est perdu : c’est la partie qui contient le contenu du document, et la copie n’a donc pas ce contenu.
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
zip-item-nota = { $nome } : { $obs }.
zip-obs-juntas = { $obs } ; { $mais }
zip-obs-outro-nome = le paquet garde le nom de ce fichier en deux endroits et l’un a été abîmé ; l’autre dit « { $nome } »
zip-validacao-ok = Vérifié avec un lecteur indépendant : le zip s’ouvre et { $total ->
    [one] son { $total } fichier interne se lit sans erreur.
   *[other] ses { $total } fichiers internes se lisent sans erreur.
}
zip-validacao-parcial = Le zip s’ouvre ; fichiers internes lus sans erreur : { $ok } sur { $total } ; les autres n’ont pas pu être lus en entier.
zip-validacao-falhou = Le fichier écrit ne s’est pas ouvert dans le lecteur indépendant : { $erro }
deflate-parou = le flux deflate a cessé d’avancer
deflate-invalido = deflate invalide : { $erro }
deflate-erro-distancia = une répétition renvoie avant le début des données
deflate-erro-bloco-guardado = la longueur d’un bloc non compressé est corrompue
deflate-erro-tipo-bloco = un bloc compressé a un type qui n’existe pas
deflate-erro-tabela = la table de codes d’un bloc est corrompue
deflate-erro-codigo = un code n’existe pas dans la table du bloc
deflate-erro-dicionario = les données demandent un dictionnaire qui ne les accompagne pas
deflate-erro-generico = les données compressées sont corrompues
tamanho-desconhecido = taille inconnue
zip-obs-dados-de-outro = les données de ce fichier se trouvent dans celles d’un autre fichier du paquet ; non copié
zip-sobrepostos = { $n ->
    [one] { $n } fichier interne pointe vers les données d’un autre ; il n’a pas été copié, pour que la copie ne grossisse pas sans fin.
   *[other] { $n } fichiers internes pointent vers les données d’autres ; ils n’ont pas été copiés, pour que la copie ne grossisse pas sans fin.
}
zip-bomba = Le paquet se déploie bien au-delà de ce qu’un fichier de cette taille peut contenir (une bombe de compression) ; je me suis arrêté sans écrire la copie.

## Moteur PDF

pdf-examinando = Examen du PDF ({ $tamanho }).
pdf-cabecalho = En-tête PDF version { $versao } trouvé.
pdf-bytes-antes = Il y a { $n } octets étrangers avant le début du PDF.
pdf-sem-cabecalho = L'en-tête "%PDF" a disparu. Je vais quand même chercher les objets.
pdf-varredura = Analyse : { $n } objets trouvés dans le fichier, { $problemas } avec un problème.
pdf-criptografado = Le PDF est protégé (chiffré). Les données seront gardées telles quelles, sans décompression.
pdf-objeto-problema = Objet { NUMBER($num, useGrouping: 0) } : { $obs }.
pdf-nada = Je n'ai trouvé aucun objet PDF exploitable dans ce fichier.
pdf-sem-paginas = J'ai trouvé des objets isolés, mais aucune page. Impossible de reconstituer un PDF.
pdf-pagina = Page { $n }
pdf-concl-nenhuma = Le PDF n'a aucune page récupérable.
pdf-concl-saudavel = { $total ->
    [one] Le PDF est sain : { $total } page, structure vérifiée.
   *[other] Le PDF est sain : { $total } pages, structure vérifiée.
}
pdf-concl-reparavel = { $total ->
    [one] Réparation complète possible : { $total } page est intacte, seule la structure doit être refaite.
   *[other] Réparation complète possible : les { $total } pages sont intactes, seule la structure doit être refaite.
}
pdf-concl-parcial = Récupération partielle : { $integras } pages intactes sur { $total }, { $parciais } avec des parties manquantes et { $perdidas } perdues.
pdf-sem-startxref = La fin du PDF a disparu (pas de "startxref") : le fichier a été coupé ou son enregistrement n'a pas abouti.
pdf-sem-eof = La marque de fin "%%EOF" manque.
pdf-xref-ilegivel = La position de la table à la fin du PDF est illisible.
pdf-xref-fora = La table des positions n'est pas là où le PDF l'indique (octet { $pos }).
pdf-xref-errada = La table des positions est fausse : { $erradas } objets sur { $total } ne sont pas là où elle l'indique.
pdf-xref-ok = Table des positions vérifiée : { $n } objets à leur place.
pdf-obs-fluxo-cortado = flux coupé : { $salvos } sauvés sur { $total }
pdf-obs-dicionario = dictionnaire illisible
pdf-obs-dicionario-resgatado = dictionnaire endommagé : ce qui se lit encore a été gardé
pdf-obs-fluxo-sobreposto = flux dont le milieu a été écrasé par d’autres données : ce qui se lit encore a été gardé
pdf-obs-valor-ilegivel = valeur illisible
pdf-obs-objeto-cortado = objet coupé en plein milieu
pdf-pacote-nao-suportado = Paquet d'objets { NUMBER($num, useGrouping: 0) } avec une compression non prise en charge.
pdf-obs-pacote-cortado = il était dans un paquet compressé qui a été coupé
pdf-obs-pacote-danificado = il était dans un paquet compressé endommagé : sa valeur peut contenir des parties fausses
pdf-obs-valor-cortado = valeur coupée à l'intérieur du paquet
pdf-pacotes = { $pacotes } paquets d'objets compressés ouverts : { $n } objets.
pdf-catalogo-varredura = Le trailer ne pointe pas vers le catalogue ; j'ai trouvé le catalogue par l'analyse.
pdf-catalogo-refeito = Le catalogue du PDF avait disparu ; il a été refait.
pdf-arvore-refeita = L'arbre des pages était cassé ; il a été refait avec les { $n } pages trouvées.
pdf-obs-trocado-vazio = objet perdu, remplacé par un objet vide
pdf-buracos = { $n ->
    [one] { $n } objet cité dans le PDF a disparu (texte, image ou police) ; un objet vide le remplace.
   *[other] { $n } objets cités dans le PDF ont disparu (texte, images ou polices) ; des objets vides les remplacent.
}
pdf-obs-pagina-sumiu = l'objet de la page a disparu
pdf-obs-conteudo-sumiu = le contenu de la page a disparu
pdf-obs-conteudo-parcial = une partie du contenu de la page a été perdue
pdf-vazio = Le fichier est vide (0 octet) : il n'y a aucun PDF à récupérer.
pdf-nao-e-pdf = Ceci ne ressemble pas à un PDF : il n'a ni l'en-tête « %PDF » ni aucun objet PDF. C'est peut-être un fichier d'un autre type mal nommé.
pdf-senha = Le PDF est protégé par un mot de passe : sans lui, son contenu ne peut être ni lu, ni vérifié, ni réparé. Ouvrez-le avec le mot de passe dans son programme d'origine et enregistrez une copie non protégée.
pdf-conteudo-danificado = Flux de contenu de page endommagés : { $n }. Ce qui se lit encore dans chacun a été gardé.
pdf-conteudo-limite = Pages dont le contenu dépasse la limite de lecture : { $n }. Elles n'ont pas été vérifiées.
pdf-obs-conteudo-limite = contenu au-delà de la limite de lecture ; non vérifié
pdf-concl-parcial-limite = Récupération partielle : { $integras } pages entières sur { $total }, { $parciais } incomplètes, { $perdidas } perdues et { $alem } au-delà de la limite de lecture, non vérifiées.
pdf-conferencia-sem-paginas = le lecteur a ouvert la copie mais n'y a trouvé aucune page
pdf-conferencia-referencias = la page { $n } cite plus de flux de contenu que la limite de lecture ({ $limite })
pdf-conferencia-bytes = le contenu de la page { $n } dépasse la limite de lecture une fois décompressé
pdf-outro-documento = Après la fin de ce PDF se trouve un autre PDF entier collé à lui ({ $tamanho }). C’est un autre fichier : il a été laissé hors de la copie.
pdf-recursos-danificados = Des images, polices ou autres données utilisées par les pages sont endommagées : { $n }. Ce qui se lit encore dans chacune a été gardé.
pdf-objetos-alheios = Objets d’un autre PDF écrits au milieu de celui-ci : { $n }. Ils n’en font pas partie et ont été laissés de côté.

## Moteur de l’ancien Office (doc, xls, ppt, msg)

ole2-planilha-padrao = Feuille{ $n }
ole2-obs-setor-livre = la chaîne pointe vers un secteur marqué comme libre
ole2-obs-voltas = la chaîne tourne en rond (secteur répété)
ole2-obs-setor-fora = le secteur { NUMBER($setor, useGrouping: 0) } est hors de la table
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
ole2-obs-continuacao = { $problema } ; lu le long de la chaîne aussi loin qu'elle va, puis par les secteurs suivants (des passages peuvent être intervertis)
ole2-entradas-perdidas = { $n ->
    [one] Le répertoire cite { $n } partie qu'aucun secteur ne contient plus ; elle est perdue.
   *[other] Le répertoire cite { $n } parties qu'aucun secteur ne contient plus ; elles sont perdues.
}
ole2-parte-entrada = Entrée { NUMBER($id, useGrouping: 0) } du répertoire
ole2-obs-entrada-perdida = aucun secteur ne contient plus cette entrée du répertoire
ole2-nomes-consertados = { $n ->
    [one] { $n } nom de partie était abîmé et a été corrigé.
   *[other] { $n } noms de parties étaient abîmés et ont été corrigés.
}
ole2-sem-principal = La partie principale du document manque : le conteneur seul n'en montrerait rien, j'ai donc cherché le contenu dans les octets du fichier.
ole2-principal-danificado = La partie principale « { $nome } » est endommagée : le contenu trouvé dans les octets du fichier en donne davantage.
ole2-prefixo = Il y a { $tamanho } d'autres données avant le début du document ; elles ont été laissées de côté.
ole2-protegido = Le document est protégé par un mot de passe : la copie demande toujours le même mot de passe.
ole2-concl-protegido = Le document est protégé par un mot de passe : sans lui, le contenu chiffré ne peut être ni lu ni récupéré.
ole2-concl-outro-tipo = Ce fichier n'est pas un document Office ancien : son contenu est d'un autre type ({ $tipo }).
ole2-concl-nao-conferido = La copie a été montée, mais le lecteur indépendant n'en a lu que { $ok } parties sur { $total }.
ole2-obs-registros = les enregistrements du contenu lui-même ne tiennent pas : un lecteur risque de ne pas afficher le document
ole2-fat-achada = { $n ->
    [one] J'ai trouvé { $n } morceau de la table des secteurs en cherchant dans tout le fichier.
   *[other] J'ai trouvé { $n } morceaux de la table des secteurs en cherchant dans tout le fichier.
}
ole2-corte-mini = L'en-tête dit que les petites parties vont jusqu'à { $valor } octets, mais l'emplacement des parties montre la limite de 4096 ; 4096 a été utilisé.

## Audio et vidéo (commun)

val-sem-trilha-audio = aucune piste audio
val-audio-ilegivel = aucun passage audio n’a pu être lu
parte-som = Son (0:00 à { $fim })
audio-concl-parcial = On peut sauver { $tempo } de son.

## Moteur WAV

wav-examinando = Examen de l’audio WAV ({ $tamanho }).
wav-zerado = Le fichier est entièrement à zéro : il n’y a aucun son à récupérer.
wav-riff = Le début du fichier (« RIFF/WAVE ») est endommagé.
wav-tamanho-zerado = La taille totale dans l’en-tête est à zéro (enregistrement interrompu).
wav-tamanho-diferente = La taille totale dans l’en-tête ({ $declarado }) ne correspond pas au fichier ({ $real }).
wav-lixo-entre-blocos = Il y avait { $tamanho } de données étrangères entre les blocs ; elles ont été sautées.
wav-formato-zerado = Le bloc de format est à zéro ; je vais supposer un CD (44,1 kHz, 16 bits, stéréo).
wav-formato-estragado = Le bloc de format est abîmé (ses valeurs ne décrivent aucun son) ; je vais supposer un CD (44,1 kHz, 16 bits, stéréo).
wav-amostra-corrigida = La taille de chaque échantillon dans l’en-tête était fausse ; corrigée.
wav-subformato-corrigido = Le type de son de l’en-tête étendu était abîmé ; corrigé.
wav-taxa-corrigida = La fréquence d’échantillonnage et le débit en octets de l’en-tête ne concordent pas ; le son a été lu à { $taxa } Hz.
wav-sem-formato = Le bloc qui indique le format du son a disparu ; je vais supposer un CD (44,1 kHz, 16 bits, stéréo).
wav-formato = Format : { $taxa } Hz, { $bits } bits, { $canais ->
    [one] { $canais } canal
   *[other] { $canais } canaux
}{ $pcm }.
wav-sem-data = Le marqueur du bloc de son a disparu ; le son a été lu à partir de la fin de l’en-tête.
wav-data-zerado = La taille du son dans l’en-tête est à zéro (enregistrement interrompu).
wav-cortado = Le fichier a été coupé : l’en-tête promet { $prometido } de son et il y en a { $real }.
wav-sem-som = Aucun son n’est enregistré dans ce fichier.
wav-obs-faltam = il manque environ { $tempo } à la fin
wav-obs-presumido = format supposé : si le son est accéléré ou grésille, l’original était différent
wav-concl-saudavel = L’audio est sain : { $tempo } de son.
wav-concl-reparavel = Entièrement réparable : { $tempo } de son, seul l’en-tête doit être refait.
wav-sete-bits = Tous les octets du son ont perdu leur bit de poids fort (transfert sur 7 bits) : chaque échantillon est déformé et ne peut pas être rétabli.
wav-crlf = Le son est passé par une copie en mode texte, qui a changé chaque LF en CR LF : à partir de { $tempo }, les échantillons sont décalés et déformés.
wav-obs-sete-bits = tous les échantillons ont perdu leur bit de poids fort
wav-concl-sete-bits = La copie garde { $tempo } de son, mais entièrement déformé (transfert sur 7 bits) : rien n’est plus comme avant.
validacao-som-ok = Vérifié avec un lecteur indépendant : les { $tempo } de son se décodent sans erreur.
validacao-som-parcial = Le fichier réparé s’ouvre ; { $ok } sur { $total } de son se décodent sans erreur.
parte-som-trecho = Son ({ $inicio } à { $fim })
obs-quadros = { $n ->
    [one] { $n } trame
   *[other] { $n } trames
}

## Moteur MP3

mp3-examinando = Examen de la musique MP3 ({ $tamanho }).
mp3-etiqueta-ok = Étiquette avec titre, artiste et pochette intacte ({ $tamanho }).
mp3-etiqueta-ruim = L’étiquette du début (titre, artiste, pochette) est endommagée et gêne les lecteurs ; elle sera retirée.
mp3-nada = Je n’ai trouvé aucun passage de son MP3 dans ce fichier.
mp3-concl-so-etiquetas = Le fichier ne contient que des étiquettes (titre, artiste, pochette), sans aucun son MP3.
mp3-concl-camada-reservada = Les trames audio de ce fichier déclarent dans leur en-tête une couche MPEG réservée (une valeur qui n'existe pas) : aucun lecteur ne peut les décoder, et rien ne dit quelle était la bonne couche.
mp3-lixo-antes = Il y avait { $tamanho } de données étrangères avant le début de la musique.
mp3-comeco-zerado = Le début du fichier est à zéro ({ $tamanho }) là où il y avait du son : environ { $tempo } du début sont perdus.
mp3-preenchimento = Après la dernière trame il y avait { $tamanho } de zéros (remplissage, pas du son) ; retirés.
mp3-formato = MPEG { $versao } couche { $camada }, { $taxa } Hz.
mp3-trecho-estragado = Passage endommagé à { $tempo } : le son saute ce morceau et continue.
mp3-lixo-fora = { $tamanho } de données endommagées seront laissées de côté.
mp3-parte-estragados = Passages endommagés
mp3-parte-danificados = Trames endommagées (gardées telles quelles)
mp3-obs-sem-som = aucun son récupérable
mp3-parte-fim = Fin coupée du son
mp3-obs-fim-desconhecido = rien dans le fichier ne dit combien de temps durait le son
mp3-cortado = Le fichier se termine au milieu d’une trame (copie ou téléchargement interrompu) ; la fin peut manquer.
mp3-concl-saudavel = La musique est saine : { $tempo } de son.
mp3-concl-reparavel = Entièrement réparable : { $tempo } de son.
mp3-concl-parcial-trechos = On peut sauver { $tempo } de son ; les passages endommagés sont laissés de côté.
mp3-concl-parcial-final = On peut sauver { $tempo } de son ; la fin du fichier a été coupée.
mp3-duracao-corrigida = La durée enregistrée dans le fichier était fausse (le lecteur afficherait une durée erronée) ; corrigée.

## Moteur MP4/MOV

mp4-lixo-entre = Il y avait { $tamanho } de données parasites entre les parties de la vidéo ; elles ont été retirées.
mp4-offsets-deslocados = Les adresses des échantillons comptent depuis le vrai début de la vidéo, { $tamanho } plus loin ; elles ont été corrigées dans la copie.
mp4-amostras-danificadas = La piste { $nome } a { $n } images dont les données sont abîmées (mises à zéro ou remplacées) ; elles ont été copiées telles quelles et s’afficheront ou sonneront mal.
mp4-obs-danificadas = images abîmées : { $ruins } sur { $total }
mp4-concl-danificado = On peut sauver { $tempo } de vidéo, mais certaines images sont abîmées et s’afficheront ou sonneront mal.
mp4-lixo-fim = La fin du fichier contient { $tamanho } de données parasites ; elles ont été retirées.
mp4-outro-arquivo = Un autre fichier ({ $tamanho }) suit la vidéo, collé à sa fin ; il ne fait pas partie de la vidéo et a été laissé de côté.
mp4-mdat-corrigido = La taille de la boîte de données de la vidéo était fausse (enregistrement interrompu) ; corrigée.
mp4-trilha-video = Vidéo
mp4-trilha-som = Son
mp4-trilha-legenda = Sous-titres
mp4-trilha-dados = Données
mp4-examinando = Examen de la vidéo ({ $tamanho }).
mp4-sem-mdat = Je n'ai pas trouvé les données de la vidéo (boîte « mdat ») dans ce fichier.
mp4-moov-cortado = L'index de la vidéo (boîte « moov », placée à la fin) a été coupé.
mp4-moov-sumiu = L'index de la vidéo (boîte « moov ») a disparu. Cela arrive quand l'enregistrement est interrompu (batterie, carte pleine, téléphone éteint).
mp4-parte-dados = Données de l'image et du son
mp4-obs-sem-indice = les images sont dans le fichier, mais sans l'index on ne peut pas savoir où chacune commence
mp4-concl-sem-indice = Les données de la vidéo sont là, mais l'index a disparu. Pour le refaire, il faut une vidéo de référence enregistrée par le même appareil avec les mêmes réglages ; cette fonction arrivera dans une prochaine version.
mp4-moov-ilegivel = L'index de la vidéo est illisible.
mp4-obs-tabela-ilegivel = table des images illisible ; copiée telle quelle
mp4-parte-trilha = { $nome } (0:00 à { $fim })
mp4-obs-quadros-faltam = { $boas } images sur { $total } ; il manque { $tempo } à la fin
mp4-cortado = Le fichier a été coupé : une partie des images listées par l'index n'est pas dans le fichier.
mp4-tabelas-incoerentes = Les tables des images de la piste { $nome } ne concordent pas entre elles (un compte promet plus que ce que la table contient) ; elles ont été refaites avec les seules images qu'elles décrivent.
mp4-tabelas-desencontradas = Les tables des images de la piste { $nome } ne concordent pas entre elles : impossible de savoir où se trouve chaque image, et la piste a été copiée telle quelle.
mp4-concl-saudavel = La vidéo est saine : { $tempo } de durée.
mp4-concl-reparavel = Réparable entièrement : { $tempo } de vidéo.
mp4-concl-parcial = On peut sauver { $tempo } de vidéo, jusqu'à l'endroit où le fichier a été coupé.
mp4-concl-parcial-trilha = On peut sauver { $tempo } de vidéo ; l'index d'une piste est abîmé et cette piste a été copiée telle quelle, sans vérification.
mp4-parte-fragmentos = { $n ->
    [one] { $n } fragment de vidéo
   *[other] { $n } fragments de vidéo
}
mp4-fragmento-cortado = Le dernier fragment de la vidéo a été coupé et reste de côté (quelques secondes de la fin).
mp4-fragmento-aparado = Le dernier fragment de la vidéo était coupé ; les { $boas } images sur { $total } qui sont entières dans le fichier ont été gardées.
mp4-parte-ultimo = Dernier fragment
mp4-obs-cortado = coupé
mp4-concl-frag-saudavel = La vidéo est saine : { $n } fragments.
mp4-concl-frag-nada = Aucun fragment de la vidéo n'est entier.
mp4-concl-nada-lido = Aucun passage de la vidéo n'a pu être lu : il n'y a rien à en sauver.
mp4-concl-frag-parcial = { $n ->
    [one] On peut sauver { $n } fragment de vidéo.
   *[other] On peut sauver { $n } fragments de vidéo.
}
val-mp4-sem-moov = l'index de la vidéo est introuvable dans le résultat
val-mp4-moov-ilegivel = l'index de la vidéo est devenu illisible
val-mp4-sem-quadros = la vidéo n'a aucune image
mp4-validacao-ok = Vérifié avec un lecteur indépendant : le fichier s’ouvre et toutes ses trames ({ $n }) se décodent sans erreur.
mp4-validacao-parcial = Le fichier réparé s’ouvre ; { $ok } trames sur { $total } se décodent sans erreur.

## Images (commun)

val-imagem-sem-pixels = l’image n’a pas de pixels
val-jpeg-linhas-alem-dos-dados = la photo déclare { $total } lignes, plus que ses données ne peuvent en contenir ; seules les { $linhas } premières ont été lues
dimensoes = { $largura } x { $altura } pixels
parte-imagem = Image ({ $dims })
obs-linhas = { $linhas } lignes sur { $total }
imagem-concl-saudavel = L’image est saine ({ $dims }).
imagem-concl-reparavel = L’image peut être entièrement réparée ({ $dims }).
imagem-curta = Le fichier ne contient que { $tamanho } : c’est trop peu pour contenir une image, il n’y a donc rien à récupérer.

## Moteur BMP

bmp-examinando = Examen de l’image BMP ({ $tamanho }).
bmp-cabecalho = L’en-tête de l’image BMP est abîmé.
bmp-assinatura = La signature « BM » du début était abîmée ; corrigée.
bmp-posicao = La position des pixels dans l’en-tête était fausse ; corrigée.
bmp-cortada = L’image a été coupée : { $linhas } lignes sur { $total } sont dans le fichier ; le reste reste noir.
bmp-tamanho = La taille du fichier dans l’en-tête était fausse ; corrigée.
bmp-planos = Le nombre de plans de couleur dans l’en-tête était faux ; corrigé.
bmp-rle-estragado = Les données compressées de l’image sont abîmées (une plage dépasse la fin de sa ligne) : les pixels qui suivent sont perdus.
bmp-rle-incompleto = Les données compressées de l’image sont abîmées ou coupées : seules { $linhas } lignes sur { $total } ont pu être lues ; le reste prend la première couleur de la palette.
bmp-cores-demais = L’en-tête dit que l’image utilise { $cores } couleurs, plus que { $bits } bits par pixel ne le permettent ; corrigé.
bmp-embutida = L’image BMP contient une image JPEG ou PNG qu’aucun lecteur d’ici ne décode ; elle a été copiée telle quelle, sans vérification.
bmp-concl-embutida = Le fichier peut être enregistré tel quel, mais l’image n’a pas pu être vérifiée ({ $dims }).
bmp-concl-parcial = On peut sauver la partie de l’image qui est dans le fichier ({ $dims }).
bmp-dimensoes-invalidas = L’en-tête de l’image BMP indique { $largura } x { $altura } pixels, des dimensions impossibles ; sans les bonnes dimensions, l’image ne peut pas être dessinée.
bmp-compressao-invalida = L’en-tête de l’image BMP indique un type de compression qui n’existe pas ({ NUMBER($codigo, useGrouping: 0) }) ; sans lui, les pixels ne peuvent pas être lus.
bmp-bits-invalidos = L’en-tête de l’image BMP indique { $bits } bits par pixel, une valeur qui n’existe pas ; sans elle, les pixels ne peuvent pas être lus.
bmp-rle-bits = L'en-tête de l'image BMP indique une compression par plages avec { $bits } bits par pixel, une combinaison qu'aucun programme ne lit ; sans elle, les pixels ne peuvent pas être lus.
bmp-bits-sem-leitor = L'en-tête de l'image BMP indique { $bits } bits par pixel, un format rare que les programmes d'image ne lisent pas ; les pixels ne peuvent pas être vérifiés.
bmp-altura-impossivel = L’en-tête indique { $total } lignes, mais le fichier ne contient pas de quoi remplir une seule ligne entière : c’est l’en-tête qui est abîmé, et il ne reste rien à afficher.
bmp-altura-corrigida = L’en-tête indiquait { $total } lignes, mais le fichier n’en contient que { $linhas } : c’était l’en-tête qui était abîmé, et la hauteur a été corrigée.
bmp-crlf = L’image est passée par un transfert en mode texte, qui a ajouté un octet avant chaque saut de ligne et décalé les pixels ; les { $tamanho } insérés ont été retirés.
bmp-zeros-fim = { $tamanho } de zéros après la fin de l’image (remplissage laissé par le disque ou la copie) ont été retirés.
bmp-outro-arquivo = Après la fin de l’image se trouvent { $tamanho } d’un autre fichier, qui n’en fait pas partie ; ils ont été laissés de côté.
bmp-bytes-inseridos = Le fichier a { $tamanho } de plus que ce que déclare son en-tête : des octets ont été insérés quelque part, et les pixels qui suivent sont décalés.
bmp-obs-deslocados = pixels décalés après un point inconnu

## Moteur GIF

gif-examinando = Examen de l’image GIF ({ $tamanho }).
gif-comeco = Le début de l’image GIF est abîmé.
gif-lixo-antes = Il y avait { $tamanho } de données étrangères avant le début de l’image GIF ; elles ont été laissées de côté.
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
gif-quadro-descartado = La dernière image a été coupée trop tôt pour être sauvée et a été écartée.
gif-parte-estragados = Images de l’animation aux données abîmées : { $n }
gif-obs-estragados = sauvées aussi loin qu’elles se lisaient ; le reste est vide
gif-quadros-estragados = Les données de certaines images de l’animation sont abîmées en leur milieu (images : { $n }) ; chacune a été sauvée aussi loin qu’elle se lisait, et le reste laissé vide.
gif-quadros-perdidos = Certaines images de l’animation sont abîmées dès leur début et ont été écartées (images : { $n }).
gif-concl-estragados = L’image peut être sauvée, mais pas en entier (images entières : { $n } ; images abîmées : { $estragados }).
gif-quadros-nao-conferidos = Des images de l’animation grandes et très compressées n’ont pas été décodées lors de cet examen (images : { $n }) ; la vérification de la réparation les lit en entier.
gif-tela-vazia = L'image déclare un écran sans largeur ou sans hauteur : aucun programme n'affiche ses images.
gif-concl-tela-vazia = Les images ont été enregistrées (images : { $n }), mais l'écran de l'image n'a pas de taille et les programmes ne l'affichent pas.
gif-tela-refeita = Le début de l’image (la taille de l’écran et la palette générale) était rempli de zéros ; l’écran a été refait en { $dims } à partir des images, qui ont leur propre palette.
gif-tela-refeita-cinza = Le début de l’image (la taille de l’écran et la palette générale) était rempli de zéros ; l’écran a été refait en { $dims } à partir des images, et celles sans palette propre s’affichent en niveaux de gris.
gif-concl-tela-refeita = Les images ont été enregistrées (images : { $n }) sur un écran refait ({ $dims }), mais le début de l’image a été perdu.
gif-obs-descartado = coupée trop tôt : laissée de côté
gif-concl-perdido-no-corte = On peut enregistrer les images entières (images : { $n } ; { $dims }), mais l’image a été coupée et l’image suivante a été perdue.
gif-concl-sem-fim = On peut enregistrer les images présentes dans le fichier (images : { $n } ; { $dims }), mais l’image a été coupée : ce qui suivait, peut-être d’autres images, a été perdu.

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
png-ihdr-invalido = Le bloc qui donne la taille et les couleurs de l’image (IHDR) contient des valeurs qu’aucune image PNG ne peut avoir.
png-paleta-a-mais = Il y avait une palette (PLTE) en trop ou mal placée, que les programmes refusent ; elle a été retirée.
png-bloco-critico = Le bloc { $bloco } se dit indispensable, mais aucun programme ne le connaît et tous refusent l’image à cause de lui ; il a été retiré.
png-concl-sem-paleta = Sans la palette, impossible de connaître les couleurs de l’image.
png-sem-paleta = L’image est faite des couleurs d’une palette, mais la palette (PLTE) manque ou est abîmée.
png-sem-pixels = L’image n’a pas de données de pixels.
png-sem-fim = Il manque la marque de fin de l’image (fichier coupé).
png-estragado-comeco = Les données de l’image sont abîmées dès le début ; presque rien n’a pu être lu.
png-concl-nada = Il ne reste aucune partie visible de l’image.
png-cortada = L’image a été coupée : environ { $linhas } lignes sur { $total } sont dans le fichier ; le reste reste noir ou transparent.
png-fim-comprimido = Les données compressées ne se terminent pas correctement, mais tous les pixels sont là.
png-dados-estragados = Les données de l’image sont abîmées (le contrôle d’un bloc ne correspond pas) : seules les { $linhas } premières lignes sur { $total } sont fiables ; celles du bas peuvent paraître brouillées ou noires.
png-dimensoes-corrigidas = Les dimensions de l’en-tête ne correspondaient pas aux données de l’image ; elles ont été corrigées en { $dims }.
png-concl-parcial = On peut sauver le haut de l’image ({ $dims }).
png-zeros-fim = { $tamanho } de zéros après la fin de l’image (remplissage laissé par le disque ou la copie) ont été retirés.
png-outro-arquivo = Après la fin de l’image se trouvent { $tamanho } d’un autre fichier ({ $tipo }), qui n’en fait pas partie ; ils ont été laissés de côté.
png-dados-depois = Il y avait { $tamanho } de données étrangères après la fin de l’image ; elles ont été laissées de côté.
png-quadros-perdidos = Images de l’animation entières dans le fichier : { $n } sur { $total } ; les autres ont été perdues (fichier coupé ou abîmé) et laissées de côté.
png-parte-animacao = Animation ({ $dims })
png-obs-quadros = { $n } images sur { $total }
png-concl-quadros = On peut enregistrer { $n } images sur { $total } de l’animation ({ $dims }).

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
jpeg-sem-varredura = La photo a ses tables et son en-tête, mais aucune donnée d'image après eux.
jpeg-concl-sem-varredura = Il n'y a pas d'image à enregistrer : la photo s'arrête avant ses données d'image.
jpeg-sem-huffman = La photo n’a pas ses propres tables de Huffman (courant avec les caméras vidéo).
jpeg-zeros-fim = { $tamanho } de zéros après la fin de la photo ont été retirés.
jpeg-cortada = La photo a été coupée (copie interrompue) : le bas peut apparaître en gris.
parte-foto = Photo ({ $dims })
jpeg-obs-baixo = le bas manque
jpeg-concl-saudavel = La photo est saine ({ $dims }).
jpeg-concl-reparavel = La photo peut être entièrement réparée ({ $dims }).
jpeg-concl-parcial = On peut sauver le haut de la photo ({ $dims }).
jpeg-huffman-estragada = Une table de Huffman (qui indique comment décoder la photo) est abîmée ; elle a été remplacée par la table standard, et la photo peut montrer des couleurs ou des formes fausses.
jpeg-obs-huffman = décodée avec la table standard
jpeg-concl-huffman = La photo peut s’ouvrir avec la table standard à la place de celle qui est abîmée, mais elle peut montrer des couleurs ou des formes fausses ({ $dims }).
jpeg-quantizacao-padrao = Une table de quantification (qui fixe l’intensité de chaque détail et de chaque couleur de la photo) était remplie de zéros ou perdue ; la table standard a été mise à sa place, et les couleurs et le contraste de la photo sont approximatifs.
jpeg-obs-quantizacao = couleurs approximatives (table standard)
jpeg-concl-quantizacao = La photo peut s’ouvrir avec la table standard à la place de celle qui est perdue, mais ses couleurs et son contraste sont approximatifs ({ $dims }).
jpeg-segmento-estragado = Le bloc { $codigo } de la photo est abîmé et aucun programme ne lit ce qui le suit ; la photo a été enregistrée jusque-là.
jpeg-varredura-zeros = Une plage de { $tamanho } de zéros au milieu des données de la photo : cette partie de l’image est perdue et peut paraître floue, décalée ou grise.
jpeg-reinicio-fora-de-ordem = Les marqueurs de reprise des données de la photo ne sont pas dans l’ordre (une plage a été perdue ou abîmée) : une partie de l’image peut paraître décalée ou grise.
jpeg-varredura-estragada = Les données de la photo sont abîmées sur une plage que le décodeur ne lit pas correctement : cette partie de l’image peut paraître floue, décalée ou avec de mauvaises couleurs.
jpeg-obs-varredura = une plage abîmée
jpeg-concl-varredura = La photo peut s’ouvrir, mais une plage est abîmée et peut paraître floue, décalée ou grise ({ $dims }).

## Moteur texte (txt, csv, json, xml, html, rtf...)

texto-examinando = Examen du texte ({ $tamanho }).
texto-utf16 = Texte en UTF-16 ; le résultat sort en UTF-8, que tous les programmes lisent.
texto-zeros = { $n ->
    [one] { $n } plage mise à zéro, totalisant { $tamanho }, a été retirée (défaut du disque ou écriture interrompue).
   *[other] { $n } plages mises à zéro, totalisant { $tamanho }, ont été retirées (défaut du disque ou écriture interrompue).
}
texto-latin1-misturado = { $n ->
    [one] { $n } caractère accentué dans un autre encodage (Latin-1) au milieu de l’UTF-8 ; converti.
   *[other] { $n } caractères accentués dans un autre encodage (Latin-1) au milieu de l’UTF-8 ; convertis.
}
texto-latin1 = Texte en Latin-1 (Windows-1252), courant sur les anciens systèmes.
texto-json-fechado = Le JSON a été coupé en son milieu ; les listes et objets ouverts ont été fermés.
texto-json-erros = Le JSON contient une erreur impossible à corriger automatiquement, à la ligne { $linha }, colonne { $coluna }.
texto-xml-erros = Le XML contient une erreur impossible à corriger automatiquement, à la ligne { $linha }, colonne { $coluna }.
texto-rtf-erros = Le RTF contient une erreur qui ne peut pas être corrigée automatiquement, ligne { $linha }, colonne { $coluna }.
texto-json-vazio = Le JSON a été coupé avant sa première valeur complète ; il ne reste aucune donnée à sauver.
texto-xml-fechado = Le fichier a été coupé en son milieu ; les balises ouvertes ont été fermées.
texto-rtf-fechado = Le RTF a été coupé en son milieu ; il a été fermé pour que Word puisse l’ouvrir.
texto-linhas = { $n ->
    [one] { $n } ligne
   *[other] { $n } lignes
}
texto-parte = Texte ({ $linhas })
texto-obs-final = la fin coupée ne revient pas
texto-obs-erro = erreur à la ligne { $linha }, colonne { $coluna }
texto-concl-nada = Le fichier ne contient aucun texte récupérable.
texto-concl-saudavel = Le fichier est sain ({ $linhas }).
texto-concl-reparavel = Il peut être entièrement réparé ({ $linhas }).
texto-concl-parcial = Le texte peut être sauvé jusqu’à l’endroit où il a été coupé ({ $linhas }).
texto-concl-erros = Le texte a été sauvé en entier ({ $linhas }), mais il contient une erreur à la ligne { $linha }, colonne { $coluna }, et les programmes peuvent refuser le fichier.
texto-utf16-mantido = Texte en UTF-16 avec sa marque d’ordre des octets, que les programmes lisent ; il reste tel quel.
texto-lixo-inicio = { $tamanho } d’octets étrangers avant le début du texte ont été retirés.
texto-lixo-fim = Le texte a été coupé et suivi de { $tamanho } d’octets étrangers, qui ont été retirés.
texto-estragos = { $n ->
    [one] { $n } passage abîmé par des octets étrangers, de { $tamanho }, a été retiré ; le texte qui s’y trouvait ne revient pas.
   *[other] { $n } passages abîmés par des octets étrangers, { $tamanho } au total, ont été retirés ; le texte qui s’y trouvait ne revient pas.
}
texto-obs-estragos = les passages abîmés ont été retirés et ne reviennent pas
texto-utf16-soltos = { $n ->
    [one] { $n } octet isolé au milieu de l’UTF-16 (mis là par un transfert ou par le disque) décalait le texte ; il a été retiré et le texte qui suit est de nouveau aligné.
   *[other] { $n } octets isolés au milieu de l’UTF-16 (mis là par un transfert ou par le disque) décalaient le texte ; ils ont été retirés et le texte qui suit est de nouveau aligné.
}
texto-sete-bits = Le texte est passé par un transfert sur 7 bits, qui a effacé le bit le plus haut de chaque octet : les caractères hors ASCII (lettres accentuées et autres) sont faux et ne reviennent pas.
texto-concl-estragos = Le texte peut être sauvé, sauf les passages abîmés ({ $linhas }).
texto-latin1-convertido = Le texte devrait être en UTF-8 mais il est en Latin-1 (Windows-1252) ; il a été converti en UTF-8.
texto-codificacao = Texte dans l’encodage { $codificacao }, antérieur à Unicode et courant sur les anciens systèmes ; lu dans cet encodage.
texto-codificacao-convertida = Le texte devrait être en UTF-8 mais il est en { $codificacao } ; il a été converti en UTF-8.
texto-utf16-sem-marca = Texte en UTF-16 sans marque d’ordre des octets, que les programmes lisent ; il reste tel quel.
texto-enchimento = { $tamanho } de zéros après la fin du texte (remplissage du disque) ont été retirés ; le texte est entier.
texto-rtf-cabecalho = Le début du RTF a été perdu ; la copie a reçu un nouvel en-tête (page de code { NUMBER($pagina, useGrouping: 0) }) pour que les programmes l’ouvrent.
val-rtf-chaves = accolades ouvertes dans le RTF
val-rtf-inicio = le RTF ne commence pas par un en-tête RTF
val-xml-erro = le XML ne s’ouvre pas : { $erro } (ligne { $linha }, colonne { $coluna })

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
original-sumiu = L’original n’est plus à l’emplacement { $caminho } : il a été supprimé ou déplacé pendant le travail.
nao-foi-possivel-reparar = Réparation impossible : { $erro }
relatorio-falhou = Impossible d’enregistrer le rapport : { $erro }
erro-criar-pasta = le dossier { $caminho } n’a pas pu être créé ({ $erro })
erro-gravar-copia = la copie réparée { $caminho } n’a pas pu être enregistrée ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = le disque est en lecture seule
motivo-sem-espaco = il n’y a plus d’espace libre sur le disque
motivo-sem-permissao = l’écriture n’est pas autorisée à cet endroit
motivo-nome-ocupado = un élément qui n’est pas un dossier porte déjà ce nom
motivo-sistema = le système a refusé l’opération (erreur { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = La copie réparée ne peut pas être enregistrée dans { $caminho } : { $motivo }.
# Le rapport se trouve à côté de la copie réparée, par exemple : photo (réparé).jpg - rapport.txt
nome-relatorio = rapport
nome-encurtado = Le nom dépassait la limite de 255 octets du système de fichiers et a été raccourci : { $nome }

## Étapes du journal (rapport)

etapa-inicio = début
etapa-diagnostico = diagnostic
etapa-reparo = réparation
etapa-validacao = validation
etapa-fim = fin
etapa-extracao = extraction
