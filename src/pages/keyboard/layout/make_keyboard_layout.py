#!/usr/bin/env python3
"""Writes the keyboard page's layout ("XML/KeyboardPage.xml") with its key buttons drawn from the
keyboard's key table, so the buttons stand in the table's key order: button k is "KB_%02X" of k
and carries the key's factory code in its user data.

usage: make_keyboard_layout.py KEY_TABLE OUTPUT
"""
import os
import re
import sys
from xml.sax.saxutils import quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'mouse421x', 'layout'))
from make_page421x_layout import ACCENT, CARD, DIM, RADIO, SLIDER, TAB, TEXT  # noqa: E402
from page421x_groups import BUTTON, CHECK, title  # noqa: E402

QUARTER = 11   # pixels per quarter of a key width
GAP = 4        # between two key caps
KEY_LINE = re.compile(r'^KEY\((0x[0-9A-Fa-f]+),\s*"((?:[^"\\]|\\.)*)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\)\s*$')
KEY_STYLE = ('textcolor="%s" hottextcolor="#FFFFFFFF" pushedtextcolor="%s" font="3"' % (TEXT, ACCENT))
SPACEBAR = 0x2C
LED_TYPES = ['Off', 'Steady', 'Breathing', 'Wave', 'Ripple', 'Reactive', 'Rainbow', 'Starlight']
PRIMARY = ("textcolor=\"#FF0B1218\" hottextcolor=\"#FF0B1218\" pushedtextcolor=\"#FF0B1218\" font=\"1\" "
           "normalimage=\"file='Image\\btn_primary_normal.png' corner='9,9,9,9'\" "
           "hotimage=\"file='Image\\btn_primary_hot.png' corner='9,9,9,9'\" "
           "pushedimage=\"file='Image\\btn_primary_pushed.png' corner='9,9,9,9'\"")
PROFILE = 'align="center" ' + TAB.replace('pushedimage=', 'selectedimage=').replace('pushedtextcolor=', 'selectedtextcolor=')


def read_keys(path):
    keys = []
    with open(path, encoding='utf-8') as table:
        for line in table:
            found = KEY_LINE.match(line.strip())
            if found:
                code, label, top, left, width, height = found.groups()
                label = label.encode().decode('unicode_escape')
                keys.append((int(code, 16), label, int(top), int(left), int(width), int(height)))
    if not keys:
        sys.exit('no keys in %s' % path)
    return keys


def key_buttons(keys):
    out = []
    for k, (code, label, top, left, width, height) in enumerate(keys):
        l, t = left * QUARTER, top * QUARTER
        r, b = (left + width) * QUARTER - GAP, (top + height) * QUARTER - GAP
        cap = 'key_normal_Spacebar' if code == SPACEBAR else 'key_normal'
        out.append('            <Button name="KB_%02X" float="true" pos="%d,%d,%d,%d" text=%s userdata="%d" '
                   'normalimage="file=\'Image\\%s.png\' corner=\'8,8,8,8\'" %s/>'
                   % (k, l, t, r, b, quoteattr(label), code, cap, KEY_STYLE))
    return out


def keyboard_card(keys):
    width = max(left + w for _, _, _, left, w, _ in keys) * QUARTER - GAP
    height = max(top + h for _, _, top, _, _, h in keys) * QUARTER - GAP
    out = ['    <VerticalLayout %s inset="20,12,20,12" height="%d" childpadding="8">' % (CARD, height + 74),
           '      <HorizontalLayout height="26">',
           '        ' + title('Keys'),
           '        <Label text="Click a key to give it another function; changed keys are highlighted." '
           'align="right" font="3" textcolor="%s"/>' % DIM,
           '      </HorizontalLayout>',
           '      <HorizontalLayout height="%d">' % height,
           '        <Control/>',
           '        <Container name="key_button_container" width="%d" height="%d">' % (width, height)]
    out += key_buttons(keys)
    out += ['        </Container>', '        <Control/>', '      </HorizontalLayout>', '    </VerticalLayout>']
    return out


def led_card():
    items = ''.join('<ListLabelElement text="%s"/>' % text for text in LED_TYPES)
    row = '<HorizontalLayout height="36" childpadding="12">'
    return ['    <VerticalLayout %s inset="20,12,20,12" childpadding="6">' % CARD,
            '      ' + title('Lighting'),
            '      <HorizontalLayout childpadding="28">',
            '        <VerticalLayout width="300" childpadding="6">',
            '          %s<Label text="Effect" width="90" textcolor="%s"/><VerticalLayout inset="0,1,0,1">'
            '<Combo name="led_type_combo" width="190" dropboxsize="190,260">%s</Combo></VerticalLayout>'
            '</HorizontalLayout>' % (row, DIM, items),
            '          <CheckBox name="led_sync" text="Same lighting on both profiles" height="36" %s/>' % CHECK,
            '        </VerticalLayout>',
            '        <VerticalLayout childpadding="6">',
            '          %s<Label text="Speed" width="90" textcolor="%s"/><Slider name="led_Speed" min="0" max="4" %s/>'
            '<Label name="led_Speed_dispaly" text="0" width="30" align="right" textcolor="%s"/></HorizontalLayout>'
            % (row, DIM, SLIDER, TEXT),
            '          %s<Label text="Brightness" width="90" textcolor="%s"/><Slider name="led_light" min="0" max="4" %s/>'
            '<Label name="led_light_display" text="0" width="30" align="right" textcolor="%s"/></HorizontalLayout>'
            % (row, DIM, SLIDER, TEXT),
            '        </VerticalLayout>',
            '      </HorizontalLayout>',
            '    </VerticalLayout>']


def image_card():
    return ['    <VerticalLayout %s width="470" inset="20,12,20,12" childpadding="10">' % CARD,
            '      <HorizontalLayout height="28">',
            '        ' + title('Configuration'),
            '        <GifAnim name="loading_gif" bkimage="Image\\loading.gif" width="28" height="28" visible="false"/>',
            '      </HorizontalLayout>',
            '      <HorizontalLayout height="36" childpadding="10">',
            '        <Button name="write_data_832" text="Send to keyboard" width="190" %s/>' % PRIMARY,
            '        <Button name="reset_data_832" text="Factory reset" width="120" %s/>' % BUTTON,
            '      </HorizontalLayout>',
            '      <HorizontalLayout height="36" childpadding="10">',
            '        <Button name="save_data_832" text="Export" width="120" %s/>' % BUTTON,
            '        <Button name="import_data_832" text="Import" width="120" %s/>' % BUTTON,
            '      </HorizontalLayout>',
            '    </VerticalLayout>']


def layout(keys):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Window>',
           '  <VerticalLayout name="device_keyboard_page" inset="18,14,18,14" childpadding="12">',
           '    <HorizontalLayout height="40" childpadding="8">',
           '      <Option name="profile0" group="keyboard_profile_832" text="*119" width="120" %s/>' % PROFILE,
           '      <Option name="profile1" group="keyboard_profile_832" text="*120" width="120" %s/>' % PROFILE,
           '      <Control/>',
           '      <Button name="FN_Setting" text="FN layer" width="120" %s/>' % TAB,
           '      <Button name="macro_manager" text="Macros" width="120" %s/>' % TAB,
           '    </HorizontalLayout>']
    out += keyboard_card(keys)
    out += ['    <HorizontalLayout childpadding="14">']
    out += ['  ' + line for line in led_card()]
    out += ['  ' + line for line in image_card()]
    out += ['    </HorizontalLayout>', '  </VerticalLayout>', '</Window>', '']
    return '\n'.join(out)


if __name__ == '__main__':
    table, output = sys.argv[1], sys.argv[2]
    with open(output, 'w', encoding='utf-8') as f:
        f.write(layout(read_keys(table)))
