#!/usr/bin/env python3
"""Writes a 58K-family button editor layout ("XML/KeyEdit_<suffix>.xml") from the shared editor template.

usage: make_keyedit58k_layout.py TEMPLATE SUFFIX OUTPUT
The 58K editors have the 421x editor's shape with three-byte codes: the lists whose items carry a
code get the 58K values, the profile labels and the LED switch tab go, and the current value
label carries the suffix like every other control.
"""
import re
import sys

# Special functions: (type << 16) | value, with the text the 58K button texts give the type.
SPECIAL = [('*095', 0), ('*089', 5 << 16), ('*090', 7 << 16), ('*091', 8 << 16), ('*092', 9 << 16),
           ('*093', 10 << 16), ('*098', 13 << 16), ('*096', 15 << 16), ('*094', 16 << 16)]
# Fire macros 1 to 7: type 12 with the preset in byte 1.
FIRE = [('*%03d' % (100 + n), (12 << 16) | (b1 << 8)) for n, b1 in enumerate((1, 2, 3, 4, 5, 6, 8))]


def item(text, value):
    return '        <ListLabelElement text="%s" userdata="%d"/>' % (text, value)


def recode(body, transform):
    return re.sub(r'userdata="(\d+)"', lambda m: 'userdata="%d"' % transform(int(m.group(1))), body)


def replace_list(xml, stem, make):
    pattern = re.compile(r'(<List name="%s@SUFFIX@"[^>]*>)(.*?)(</List>)' % re.escape(stem), re.S)
    match = pattern.search(xml)
    if not match:
        raise SystemExit('template has no list ' + stem)
    return xml[:match.start(2)] + make(match.group(2)) + xml[match.end(2):]


def layout(template, suffix):
    xml = template
    xml = re.sub(r'\s*<Label name="key_(game|office)_mode_element"[^>]*/>', '', xml)
    xml = xml.replace('name="current_value"', 'name="current_value_@SUFFIX@"')
    xml = xml.replace('@LED_SWITCH_TAB@\n', '').replace('@LED_SWITCH_LISTS@\n', '')
    # The 421x items carry four bytes; the 58K usage and key codes are their middle bytes.
    usage = lambda body: recode(body, lambda v: (v >> 8) & 0xFFFF)
    xml = replace_list(xml, 'result_multimedia_value_', usage)
    xml = replace_list(xml, 'result_web_value_', usage)
    xml = replace_list(xml, 'result_pc_value_', lambda body: recode(body, lambda v: v >> 8))
    xml = replace_list(xml, 'result_special_keys_value_',
                       lambda body: '\n' + '\n'.join(item(t, v) for t, v in SPECIAL) + '\n      ')
    xml = replace_list(xml, 'result_fire_macro_value_',
                       lambda body: '\n' + '\n'.join(item(t, v) for t, v in FIRE) + '\n      ')
    xml = xml.replace('@WINDOW_HEIGHT@', '570').replace('@SUFFIX@', suffix)
    xml = xml.replace('from KeyEdit421x.xml.in by the fws_assign build', 'by make_keyedit58k_layout.py')
    if '@' in re.sub(r'<!--.*?-->', '', xml, flags=re.S):
        raise SystemExit('unreplaced template variable')
    return xml


if __name__ == '__main__':
    template_path, suffix, output = sys.argv[1:4]
    with open(template_path, encoding='utf-8') as f:
        template = f.read()
    with open(output, 'w', encoding='utf-8') as f:
        f.write(layout(template, suffix))
