#!/usr/bin/env python3
"""Makes the yearbook reader's test files from the publisher's spreadsheet.

  tools/make_yearbook_fixtures.py [assets/yearbook/anuario-2025-dados.xlsx] [tests/fixtures/yearbook]

Writes, beside small bad files:
  anuario-2025-trecho.xlsx    the sheets the program reads (Índice, the seven tables, P04), as
                              published, with only the texts they use;
  anuario-2026-variante.xlsx  the same tables laid out as another edition would: numbered
                              anew, a column inserted after the first, footnote marks moved,
                              every year one later;
  t01-mvi.csv, t24-feminicidios-1252.csv  one table each as a spreadsheet in Brazil saves it;
and the seeds of fuzz/fuzz_yearbook.cpp in fuzz/corpus/yearbook (a third argument moves them).
Needs only Python's standard library; the tests read the files it wrote, never run it.
"""
import io
import re
import sys
import zipfile
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
NS = {'m': MAIN, 'r': REL}
WANTED = ['Índice', 'T01', 'T02', 'T06', 'T09', 'T13', 'T24', 'T34', 'P04']
# The variant edition's numbers for the same tables.
RENUMBERED = {'T01': 'T03', 'T02': 'T04', 'T06': 'T08', 'T09': 'T11', 'T13': 'T15',
              'T24': 'T26', 'T34': 'T37', 'P04': 'P05'}
STAMP = (1980, 1, 1, 0, 0, 0)


def col_index(letters):
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def col_letters(index):
    index += 1
    out = ''
    while index:
        index, rem = divmod(index - 1, 26)
        out = chr(65 + rem) + out
    return out


def split_ref(ref):
    m = re.match(r'([A-Z]+)(\d+)$', ref)
    return col_index(m.group(1)), int(m.group(2))


def write_zip(path, parts):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, data in parts:
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def zip_bytes(parts):
    buf = io.BytesIO()
    write_zip(buf, parts)
    return buf.getvalue()


class Book:
    def __init__(self, path):
        self.zip = zipfile.ZipFile(path)
        wb = ET.fromstring(self.zip.read('xl/workbook.xml'))
        rels = ET.fromstring(self.zip.read('xl/_rels/workbook.xml.rels'))
        targets = {r.get('Id'): r.get('Target') for r in rels}
        self.sheets = {s.get('name'): 'xl/' + targets[s.get('{%s}id' % REL)]
                       for s in wb.find('m:sheets', NS)}
        sst = ET.fromstring(self.zip.read('xl/sharedStrings.xml'))
        self.strings = [''.join(t.text or '' for t in si.iter('{%s}t' % MAIN))
                        for si in sst.findall('m:si', NS)]

    def cells(self, name):
        """{(row, col): ('s', text) | ('n', text)} and the merged ranges."""
        root = ET.fromstring(self.zip.read(self.sheets[name]))
        cells = {}
        for row in root.find('m:sheetData', NS):
            for c in row:
                v = c.find('m:v', NS)
                if v is None:
                    continue
                col, r = split_ref(c.get('r'))
                if c.get('t') == 's':
                    cells[(r, col)] = ('s', self.strings[int(v.text)])
                elif c.get('t') in (None, 'n'):
                    cells[(r, col)] = ('n', v.text)
                else:
                    cells[(r, col)] = ('s', v.text)
        merges = []
        mc = root.find('m:mergeCells', NS)
        if mc is not None:
            merges = [m.get('ref') for m in mc]
        return cells, merges


def workbook_parts(sheets, strings):
    """A minimal .xlsx: the named sheets' XML in order, with shared strings."""
    wb = ''.join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (escape(n), i + 1, i + 1)
                 for i, (n, _) in enumerate(sheets))
    rels = ''.join('<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>'
                   % (i + 1, REL, i + 1) for i in range(len(sheets)))
    rels += '<Relationship Id="rId%d" Type="%s/sharedStrings" Target="sharedStrings.xml"/>' % (
        len(sheets) + 1, REL)
    sst = ''.join('<si><t xml:space="preserve">%s</t></si>' % escape(s) for s in strings)
    parts = [
        ('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/></Types>'),
        ('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % REL),
        ('xl/workbook.xml', '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>' % (MAIN, REL, wb)),
        ('xl/_rels/workbook.xml.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>' % rels),
        ('xl/sharedStrings.xml', '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>' % (MAIN, len(strings), len(strings), sst)),
    ]
    parts += [('xl/worksheets/sheet%d.xml' % (i + 1), xml) for i, (_, xml) in enumerate(sheets)]
    return parts


def sheet_xml(cells, merges, strings):
    """A sheet from cells {(row, col): (kind, text)}, adding its texts to strings."""
    index = {s: i for i, s in enumerate(strings)}
    rows = {}
    for (r, c), value in cells.items():
        rows.setdefault(r, []).append((c, value))
    out = []
    for r in sorted(rows):
        cs = []
        for c, (kind, text) in sorted(rows[r]):
            ref = '%s%d' % (col_letters(c), r)
            if kind == 'n':
                cs.append('<c r="%s"><v>%s</v></c>' % (ref, text))
            else:
                if text not in index:
                    index[text] = len(strings)
                    strings.append(text)
                cs.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, index[text]))
        out.append('<row r="%d">%s</row>' % (r, ''.join(cs)))
    mc = ''.join('<mergeCell ref="%s"/>' % m for m in merges)
    return ('<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>%s</sheetData>%s</worksheet>'
            % (MAIN, ''.join(out), '<mergeCells>%s</mergeCells>' % mc if mc else ''))


def trimmed(book, names=WANTED):
    """The named sheets as published: their own XML, shared strings renumbered."""
    strings, index, sheets = [], {}, []
    for name in names:
        xml = book.zip.read(book.sheets[name]).decode('utf-8')

        def renumber(m):
            text = book.strings[int(m.group(2))]
            if text not in index:
                index[text] = len(strings)
                strings.append(text)
            return '%s<v>%d</v>' % (m.group(1), index[text])
        xml = re.sub(r'(<c [^>]*t="s"[^>]*>)<v>(\d+)</v>', renumber, xml)
        # Drawings and charts are not kept: their references go with them.
        xml = re.sub(r'<(drawing|legacyDrawing|picture|tableParts)\b[^>]*/>', '', xml)
        xml = re.sub(r'<hyperlinks>.*?</hyperlinks>', '', xml)
        sheets.append((name, xml))
    return workbook_parts(sheets, strings)


def later(text):
    """Every year one later: "2023 (3)" → "2024 (3)", "2012-2024" → "2013-2025"."""
    return re.sub(r'\b(20[0-3]\d)\b', lambda m: str(int(m.group(1)) + 1), text)


def shift_range(ref, at):
    def shift(m):
        c = col_index(m.group(1))
        return col_letters(c + 1 if c >= at else c) + m.group(2)
    return re.sub(r'([A-Z]+)(\d+)', shift, ref)


def variant(book):
    """The same tables as a later edition would lay them out."""
    strings, sheets = [], []
    for name in WANTED:
        cells, merges = book.cells(name)
        table = name != 'Índice'
        out = {}
        header_end = 9 if name != 'P04' else 0
        for (r, c), (kind, text) in cells.items():
            if kind == 's':
                text = later(text)
                # Footnote marks move: Minas Gerais and Pernambuco lose theirs, Bahia gains one;
                # the newer year carries the mark instead of the older.
                text = re.sub(r'^(Minas Gerais|Pernambuco) \(\d\)$', r'\1', text)
                if text == 'Bahia':
                    text = 'Bahia (4)'
                if re.fullmatch(r'20\d\d \(\d\)', text):
                    text = text[:4]
                m = re.fullmatch(r'(TABELA|PAINEL) (\d+)', text)
                if m and table:
                    text = '%s %s' % (m.group(1), RENUMBERED[name][1:])
            elif kind == 'n' and re.fullmatch(r'20[0-3]\d', text) and (r <= header_end or (name == 'P04' and c == 0)):
                text = str(int(text) + 1)
                if r <= header_end and name != 'T02' and c > 0 and (r, c - 1) in cells \
                        and cells[(r, c - 1)][0] == 's':
                    text = None
                    kind = 's'
            if kind == 's' and text is None:
                text = '%d (3)' % (int(cells[(r, c)][1]) + 1)
            out[(r + 0, c + 1 if table and c >= 1 else c)] = (kind, text)
        if table:
            # The inserted column: a code beside each place.
            out[(5, 1)] = ('s', 'Código')
            for (r, c), (kind, text) in cells.items():
                if c == 0 and r > header_end and kind == 's' and not text.startswith(('Fonte', '(')):
                    out[(r, 1)] = ('n', str(10 + r))
            merges = [shift_range(m, 1) for m in merges]
        sheets.append((RENUMBERED.get(name, name), sheet_xml(out, merges, strings)))
    return workbook_parts(sheets, strings)


def brazilian(kind, text):
    if kind != 'n':
        return text
    value = float(text)
    if value == int(value) and abs(value) >= 1:
        return '{:,.0f}'.format(value).replace(',', '.')
    return '{:.1f}'.format(value).replace('.', ',')


def csv_of(book, name, encoding):
    cells, _ = book.cells(name)
    rows = max(r for r, _ in cells)
    cols = max(c for _, c in cells) + 1
    lines = []
    for r in range(1, rows + 1):
        fields = []
        for c in range(cols):
            kind, text = cells.get((r, c), ('s', ''))
            # The header's years show as written (2024), the figures with their formats.
            text = text if r <= 9 else brazilian(kind, text)
            if any(ch in text for ch in ';"\n'):
                text = '"' + text.replace('"', '""') + '"'
            fields.append(text)
        lines.append(';'.join(fields))
    return ('\r\n'.join(lines) + '\r\n').encode(encoding)


def bad_files(trim, out):
    parts = dict(trim)
    (out / 'nao-e-planilha.xlsx').write_bytes(b'Isto era uma planilha, mas foi salvo como texto.\n')
    whole = zip_bytes(trim)
    (out / 'truncado.xlsx').write_bytes(whole[:len(whole) // 2])
    bomb = dict(parts)
    bomb['xl/worksheets/sheet1.xml'] = '<worksheet xmlns="%s"><sheetData>' % MAIN + ' ' * (40 << 20)
    write_zip(out / 'bomba.xlsx', list(bomb.items()))
    laughs = ('<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "rir">'
              + ''.join('<!ENTITY %s "%s">' % (chr(98 + i), ('&%s;' % chr(97 + i)) * 10) for i in range(9))
              + ']><sst xmlns="%s"><si><t>&j;</t></si></sst>' % MAIN)
    dtd = dict(parts)
    dtd['xl/sharedStrings.xml'] = laughs
    write_zip(out / 'entidades.xlsx', list(dtd.items()))
    rows = dict(parts)
    heading = ''.join('<row><c t="inlineStr"><is><t>%s</t></is></c></row>' % t for t in (
        'TABELA 01', 'Mortes violentas intencionais', 'Brasil e Unidades da Federação – 2023-2024'))
    rows['xl/worksheets/sheet1.xml'] = ('<worksheet xmlns="%s"><sheetData>' % MAIN + heading
                                        + '<row/>' * 1000000 + '</sheetData></worksheet>')
    write_zip(out / 'um-milhao-de-linhas.xlsx', list(rows.items()))
    cell = dict(parts)
    cell['xl/sharedStrings.xml'] = re.sub(r'(<si>)', r'\1<t>' + 'A' * (10 << 20) + '</t>', cell['xl/sharedStrings.xml'], count=1)
    write_zip(out / 'celula-de-10-mb.xlsx', list(cell.items()))


def edited_sheet(trim, sheet_index, edit):
    parts = dict(trim)
    name = 'xl/worksheets/sheet%d.xml' % sheet_index
    parts[name] = edit(parts[name], parts)
    return list(parts.items())


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else 'assets/yearbook/anuario-2025-dados.xlsx')
    out = Path(sys.argv[2] if len(sys.argv) > 2 else 'tests/fixtures/yearbook')
    out.mkdir(parents=True, exist_ok=True)
    book = Book(source)
    trim = trimmed(book)
    write_zip(out / 'anuario-2025-trecho.xlsx', trim)
    write_zip(out / 'anuario-2026-variante.xlsx', variant(book))
    (out / 't01-mvi.csv').write_bytes(b'\xef\xbb\xbf' + csv_of(book, 'T01', 'utf-8'))
    (out / 't24-feminicidios-1252.csv').write_bytes(csv_of(book, 'T24', 'cp1252'))
    # The bad files hold one table each, so that each shows its one fault.
    bad_files(trimmed(book, ['T01']), out)
    feminicides_only = trimmed(book, ['T24'])

    def swap_years(xml, parts):
        # The feminicides' count columns: their header years trade places, the figures stay.
        g = re.search(r'<c r="G8"[^>]*>.*?</c>', xml).group(0)
        h = re.search(r'<c r="H8"[^>]*>.*?</c>', xml).group(0)
        xml = xml.replace(g, '\0G').replace(h, '\0H')
        return xml.replace('\0G', h.replace('r="H8"', 'r="G8"')).replace('\0H', g.replace('r="G8"', 'r="H8"'))
    write_zip(out / 'anos-trocados.xlsx', edited_sheet(feminicides_only, 1, swap_years))

    def drop_rate(xml, parts):
        # The feminicides' rate header is gone: no column says "Taxa" for them.
        return re.sub(r'<c r="I7"([^>]*?) t="s"><v>\d+</v></c>', r'<c r="I7"\1/>', xml)
    write_zip(out / 'sem-taxa.xlsx', edited_sheet(feminicides_only, 1, drop_rate))

    strings_other = []
    # The fuzz harness's seeds: the first byte picks the road (0 .xlsx, 1 CSV, 2 a sheet's XML).
    corpus = Path(sys.argv[3] if len(sys.argv) > 3 else 'fuzz/corpus/yearbook')
    corpus.mkdir(parents=True, exist_ok=True)
    (corpus / 't24.bin').write_bytes(b'\x00' + zip_bytes(feminicides_only))
    (corpus / 'p04.bin').write_bytes(b'\x00' + zip_bytes(trimmed(book, ['P04'])))
    (corpus / 't01-csv.bin').write_bytes(b'\x01' + csv_of(book, 'T01', 'utf-8'))
    (corpus / 't24-csv-1252.bin').write_bytes(b'\x01' + csv_of(book, 'T24', 'cp1252'))
    t06 = dict(trimmed(book, ['T06']))['xl/worksheets/sheet1.xml']
    (corpus / 't06-sheet.bin').write_bytes(b'\x02' + t06.encode('utf-8'))

    other = [('Tabela', sheet_xml({(1, 0): ('s', 'TABELA 1'), (2, 0): ('s', 'População residente'),
                                   (3, 0): ('s', 'Brasil e Unidades da Federação - 2024'),
                                   (5, 0): ('s', 'Unidade'), (5, 1): ('s', 'Pessoas'),
                                   (6, 0): ('s', 'Brasil'), (6, 1): ('n', '212583750'),
                                   (8, 0): ('s', 'Fonte: Instituto de estatística de outro país.')},
                                  [], strings_other))]
    write_zip(out / 'outra-fonte.xlsx', workbook_parts(other, strings_other))


if __name__ == '__main__':
    main()
