#!/usr/bin/env bash
# Makes the small sound images the image tests damage, with real producers: ffmpeg's test
# pattern as a baseline JPEG (and cjpeg's, with restart markers), ImageMagick for the progressive JPEG and the PNGs, exiftool for an
# EXIF thumbnail inside a photo. Usage: amostras.sh FOLDER
set -euo pipefail
pasta=$1
mkdir -p "$pasta"
cd "$pasta"

ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=1 -frames:v 1 -q:v 3 foto.jpg
convert foto.jpg -interlace Plane progressiva.jpg
convert foto.jpg -resize 80x60 mini.jpg
# The same photo with libjpeg's standard tables and a restart marker after every row of blocks.
djpeg foto.jpg | cjpeg -restart 1 -outfile reinicio.jpg
cp foto.jpg miniatura.jpg
exiftool -q -overwrite_original "-ThumbnailImage<=mini.jpg" miniatura.jpg
rm mini.jpg

# A little noise so the pixel data is not almost all one colour.
convert foto.jpg -strip -seed 7 -attenuate 0.3 +noise Uniform rgb.png
convert rgb.png -strip -alpha set -channel A -evaluate set 60% +channel rgba.png
convert rgb.png -strip -interlace PNG entrelacada.png

# Three frames of 160 x 120 with enough detail for several sub-blocks each.
convert foto.jpg -resize 160x120 \( +clone -rotate 180 \) \( +clone -flop \) -loop 0 animada.gif
convert foto.jpg -resize 160x120 -interlace GIF entrelacada.gif
convert foto.jpg -resize 160x120 -type TrueColor bmp3:rgb24.bmp
convert foto.jpg -resize 160x120 -colors 200 -type Palette -compress None bmp3:paleta.bmp
convert foto.jpg -resize 160x120 -colors 200 -type Palette -compress RLE bmp3:rle.bmp
# Two flat frames of 4096 x 4096: LZW packs them at over a thousand pixels a byte.
convert -size 4096x4096 xc:red xc:blue plana.gif

# gifsicle's optimised animation of three frames.
convert foto.jpg -resize 160x120 -colors 64 q0.gif
convert foto.jpg -resize 160x120 -rotate 180 -colors 64 q1.gif
convert foto.jpg -resize 160x120 -flop -colors 64 q2.gif
gifsicle -O2 --loopcount -d 20 q0.gif q1.gif q2.gif -o gifsicle.gif
rm q0.gif q1.gif q2.gif
# Three frames of 200 colours each, merged by gifsicle: too many colours for one table, so the
# second frame carries a local colour table.
convert foto.jpg -resize 160x120 -colors 200 q0.gif
convert foto.jpg -resize 160x120 -rotate 180 -negate -colors 200 q1.gif
convert foto.jpg -resize 160x120 -flop -colors 200 q2.gif
gifsicle --no-warnings --merge q0.gif q1.gif q2.gif -o locais.gif
rm q0.gif q1.gif q2.gif
# PIL's photo of 360 x 250 and PNGs: one whose pixel data is stored without compression (in many
# chunks), one compressed.
/usr/bin/python3 - <<'PY'
from PIL import Image
foto = Image.open('foto.jpg').convert('RGB')
foto.resize((360, 250)).save('pil.jpg', quality=85)
foto.resize((200, 150)).save('pil.png')
foto.resize((360, 250)).save('armazenada.png', compress_level=0)
PY
# ffmpeg's animated PNG of 5 frames of noise (large enough to be cut at several 4 KiB bounds).
ffmpeg -nostdin -loglevel error -y -f lavfi -i "testsrc=size=96x72:rate=5,noise=alls=30:allf=t" \
  -t 1 -plays 0 -f apng animada.png
# ImageMagick's run-length bitmap of a noisier picture (runs and copied stretches mixed).
convert rgb.png -resize 160x120 -colors 200 -type Palette -compress RLE bmp3:rle8.bmp
