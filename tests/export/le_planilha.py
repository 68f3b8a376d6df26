#!/usr/bin/env python3
"""Dumps an XLSX workbook as tab-separated lines for the tests, read back with openpyxl.

  folha  <sheet> <frozen cell> <orientation> <print area> <fit to pages: width/height, 0 = any>
  celula <sheet> <row> <column> <type> <number format> <bold 0/1> <value>

Rows and columns count from 0; numbers are written with repr() (exact round trip).
"""
import sys

import openpyxl


def ajuste(folha):
    """"largura/altura" in pages when the sheet is fitted to pages, else empty."""
    propriedades = folha.sheet_properties.pageSetUpPr
    if not propriedades or not propriedades.fitToPage:
        return ""
    largura = folha.page_setup.fitToWidth
    altura = folha.page_setup.fitToHeight
    return "%s/%s" % (1 if largura is None else largura, 1 if altura is None else altura)


def main(caminho):
    livro = openpyxl.load_workbook(caminho)
    saida = []
    for folha in livro.worksheets:
        area = folha.print_area or ""
        if isinstance(area, (list, tuple)):
            area = ",".join(area)
        saida.append("\t".join(["folha", folha.title, str(folha.freeze_panes or ""),
                                str(folha.page_setup.orientation or ""), area,
                                ajuste(folha)]))
        for linha in folha.iter_rows():
            for c in linha:
                if c.value is None:
                    continue
                valor = repr(c.value) if isinstance(c.value, (int, float)) else str(c.value)
                saida.append("\t".join(["celula", folha.title, str(c.row - 1), str(c.column - 1),
                                        c.data_type, c.number_format, "1" if c.font.b else "0",
                                        valor.replace("\t", " ").replace("\n", " ")]))
    sys.stdout.write("\n".join(saida) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
