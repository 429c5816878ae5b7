#!/usr/bin/python3
"""What a reader gets of a legacy Office spreadsheet or of its repaired copy, cheaply: the cells
olefile's stream and a strict walk of its BIFF records give (a .xls), the cells of a rescued
package's sheets (a .xlsx). The damage sweep's never-less measure of the legacy Office engine.

    medir_ole.py ARQUIVO...   prints each file's cells
"""
import os
import re
import struct
import sys
import zipfile

import olefile

# Records that set one cell (row and column first in the body), and MULRK, which sets several.
CELULA = {0x0006, 0x00FD, 0x0203, 0x0204, 0x0205, 0x027E}
MULRK = 0x00BD
BOF = 0x0809


def celulas_biff(fluxo):
    """The cells the records give, walked from the start until the first that does not fit."""
    vistas, planilha, p = set(), 0, 0
    while p + 4 <= len(fluxo):
        tipo, tamanho = struct.unpack_from('<HH', fluxo, p)
        if not 1 <= tipo <= 0x1100 or tamanho > 0x2020 or p + 4 + tamanho > len(fluxo):
            break
        corpo = fluxo[p + 4:p + 4 + tamanho]
        if tipo == BOF:
            planilha += 1
        elif tipo in CELULA and tamanho >= 6:
            vistas.add((planilha,) + struct.unpack_from('<HH', corpo))
        elif tipo == MULRK and tamanho >= 12:
            linha, coluna = struct.unpack_from('<HH', corpo)
            vistas.update((planilha, linha, coluna + i) for i in range((tamanho - 6) // 6))
        p += 4 + tamanho
    return len(vistas)


def celulas(caminho):
    extensao = os.path.splitext(caminho)[1].lower()
    if extensao == '.xlsx':
        with zipfile.ZipFile(caminho) as z:
            return sum(len(re.findall(rb'<c[ >]', z.read(n))) for n in z.namelist()
                       if n.startswith('xl/worksheets/') and n.endswith('.xml'))
    if extensao != '.xls':
        return 0
    try:
        ole = olefile.OleFileIO(caminho)
        nome = next((n for n in ('Workbook', 'Book') if ole.exists(n)), None)
        return celulas_biff(ole.openstream(nome).read()) if nome else 0
    except Exception:  # noqa: BLE001  (a file olefile refuses gives a reader nothing)
        return 0


def nunca_menos(original, copia):
    """None when the copy gives at least the cells the damaged original gives."""
    antes, depois = celulas(original), celulas(copia)
    return None if depois >= antes else f'{depois} células de {antes} do danificado'


if __name__ == '__main__':
    for c in sys.argv[1:]:
        print(c, celulas(c))
