#!/usr/bin/env python3
"""Dumps an XLSX workbook as tab-separated lines for the tests, read back with openpyxl.

  folha  <sheet> <frozen cell> <orientation> <print area> <fit to width>
  celula <sheet> <row> <column> <type> <number format> <bold 0/1> <value>

Rows and columns count from 0; numbers are written with repr() (exact round trip).
"""
import sys

import openpyxl


def main(caminho):
    livro = openpyxl.load_workbook(caminho)
    saida = []
    for folha in livro.worksheets:
        area = folha.print_area or ""
        if isinstance(area, (list, tuple)):
            area = ",".join(area)
        saida.append("\t".join(["folha", folha.title, str(folha.freeze_panes or ""),
                                str(folha.page_setup.orientation or ""), area,
                                str(folha.page_setup.fitToWidth or "")]))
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
