#!/usr/bin/python3
"""Reads a compound file with olefile and prints JSON: the sector size, the root's CLSID, every
storage's CLSID and every stream's size and SHA-256, by path joined with "/". Any defect olefile
finds is an error, except names that differ only by case (which olefile counts as duplicates):
such streams are read by their own directory entry, not by a path lookup that ignores case."""
import hashlib
import json
import sys

import olefile

ole = olefile.OleFileIO(sys.argv[1])
for tipo, texto in ole.parsing_issues:
    if 'Duplicate filename' not in str(texto):
        sys.exit(f'{tipo.__name__}: {texto}')
saida = {'setor': ole.sector_size, 'raiz': ole.root.clsid, 'armazens': {}, 'fluxos': {}}
pendentes = [([], ole.root)]
while pendentes:
    caminho, entrada = pendentes.pop()
    for filho in entrada.kids:
        proprio = caminho + [filho.name]
        if filho.entry_type == olefile.STGTY_STORAGE:
            saida['armazens']['/'.join(proprio)] = filho.clsid
            pendentes.append((proprio, filho))
        elif filho.entry_type == olefile.STGTY_STREAM:
            dados = ole._open(filho.isectStart, filho.size).read()
            saida['fluxos']['/'.join(proprio)] = [len(dados), hashlib.sha256(dados).hexdigest()]
print(json.dumps(saida, ensure_ascii=False, sort_keys=True))
