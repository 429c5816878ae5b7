#!/usr/bin/env bash
# Makes the sound PDFs the tests damage, with real producers: Ghostscript writes a six-page
# document (text and a small picture), a forty-page one and a six-page one of text only; qpdf
# rewrites the first with object streams, linearized, in its QDF form and encrypted with an empty
# user password, and the last linearized and encrypted; an incremental update is appended to the
# first.
# Usage: fontes.sh FOLDER
set -euo pipefail
pasta="$1"
mkdir -p "$pasta"
cd "$pasta"

cat > doc.ps <<'PS'
%!PS
/Helvetica findfont 20 scalefont setfont
1 1 6 {
  /i exch def
  72 720 moveto (Tessel: pagina ) show i 3 string cvs show
  0 1 20 {
    /j exch def
    72 690 j 24 mul sub moveto (Linha ) show j 3 string cvs show
    ( de texto para conferir o desenho da pagina.) show
  } for
  gsave 300 400 translate 120 120 scale
  8 8 8 [8 0 0 8 0 0]
  {<00ff00ff00ff00ffff00ff00ff00ff0000ff00ff00ff00ffff00ff00ff00ff0000ff00ff00ff00ffff00ff00ff00ff0000ff00ff00ff00ffff00ff00ff00ff00>}
  image grestore
  showpage
} for
PS
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -o gs.pdf doc.ps
qpdf --object-streams=generate gs.pdf objstm.pdf
qpdf --linearize gs.pdf linearizado.pdf
qpdf --qdf --object-streams=disable gs.pdf qdf.pdf
qpdf --encrypt "" dono 256 -- gs.pdf cripto.pdf
qpdf --encrypt "" dono 256 -- objstm.pdf cripto-objstm.pdf
qpdf --encrypt "" dono 128 --use-aes=y -- objstm.pdf cripto-aes128-objstm.pdf
qpdf --allow-weak-crypto --encrypt "" dono 128 --use-aes=n -- objstm.pdf cripto-rc4-objstm.pdf

# Forty pages of text, one font shared by all.
cat > doc40.ps <<'PS'
%!PS
/Helvetica findfont 14 scalefont setfont
1 1 40 {
  /i exch def
  72 720 moveto (Pagina ) show i 3 string cvs show
  0 1 30 { /j exch def 72 690 j 18 mul sub moveto (Linha ) show j 3 string cvs show
    ( texto da pagina ) show i 3 string cvs show } for
  showpage
} for
PS
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -o gs40.pdf doc40.ps

# Six pages of text only, 25 lines each, with qpdf's linearized and protected forms of it.
cat > texto.ps <<'PS'
%!PS
/Helvetica findfont 12 scalefont setfont
1 1 6 { /i exch def
0 1 24 { /j exch def 72 720 j 16 mul sub moveto (Pagina ) show i 3 string cvs show ( linha ) show j 3 string cvs show ( do documento.) show } for
showpage } for
PS
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -o texto.pdf texto.ps
qpdf --linearize texto.pdf texto-linearizado.pdf
qpdf --encrypt "" dono 256 -- texto.pdf texto-cripto.pdf

# An incremental update: a new /Info object appended with its own table and trailer.
/usr/bin/python3 - gs.pdf incremental.pdf <<'PY'
import re, sys
dados = open(sys.argv[1], 'rb').read()
anterior = int(re.findall(rb'startxref\s+(\d+)', dados)[-1])
trailer = dados[dados.rfind(b'trailer'):]
tamanho = int(re.search(rb'/Size\s+(\d+)', trailer).group(1))
raiz = re.search(rb'/Root\s+(\d+ \d+ R)', trailer).group(1)
num = tamanho
saida = bytearray(dados)
if not saida.endswith(b'\n'):
    saida += b'\n'
posicao = len(saida)
saida += b'%d 0 obj\n<< /Title (Atualizado) /Producer (tessel) >>\nendobj\n' % num
xref = len(saida)
saida += b'xref\n%d 1\n%010d 00000 n \n' % (num, posicao)
saida += b'trailer\n<< /Size %d /Root %s /Info %d 0 R /Prev %d >>\n' % (num + 1, raiz, num, anterior)
saida += b'startxref\n%d\n%%%%EOF\n' % xref
open(sys.argv[2], 'wb').write(saida)
PY
rm -f doc.ps doc40.ps texto.ps
