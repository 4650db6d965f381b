#!/usr/bin/env python3
"""Writes the layout of one macro step and name dialog ("XML/MacroEdit_<chip>.xml", the keyboard's
"XML/MacroEdit.xml") from the shape the six dialogs share.

usage: make_macroedit_layout.py CHIP OUTPUT      (CHIP: 58K, 58K_Driver, 4217, 4219, 4230 or generic)
Every control name carries "_<chip>" (none on the keyboard's dialog). The dialog shows the title and
hint of its mode (tab item = mode) and only the entries that mode asks for; the chip decides the
limits the hints name and whether there is a mouse-button list.
"""
import sys
from xml.sax.saxutils import quoteattr

# Hints that depend on the chip's limits: (name length, delay unit and range).
CHIPS = {
    '58K': ('Up to 15 characters.', 'Units of 8 ms, 0 to 255 (255 is 2040 ms).'),
    '58K_Driver': ('Up to 15 characters.', 'Units of 8 ms, 0 to 255 (255 is 2040 ms).'),
    '4217': ('Up to 7 characters.', 'Milliseconds, 0 to 65534.'),
    '4219': ('Up to 7 characters.', 'Milliseconds, 0 to 65534.'),
    '4230': ('Up to 7 characters.', 'Milliseconds, 0 to 65534.'),
    'generic': ('Type the name.', 'Milliseconds, 0 to 65535.'),
}

TEXT = '#FFE6EAF0'
BRIGHT = '#FFF1F5F9'
DIM = '#FF8D97A8'
ACCENT = '#FF22D3EE'
FIELD = '#FF10141B'


def modes(name_hint, delay_hint, mouse_list):
    """Title and hint of each mode, by mode number (4 is asked by no caller)."""
    move = 'Negative values move left or up; -128 to 127.'
    rows = {
        0: ('New name', name_hint),
        1: ('Rename', name_hint + ' The new name replaces the old one.'),
        2: ('Delete', ''),
        3: ('Key', 'Press and release the key the step uses.'),
        5: ('Mouse move', move),
        6: ('Delay', delay_hint),
        7: ('Mouse move, X', move),
        8: ('Mouse move, Y', move),
        9: ('Mouse button', 'The button the step presses or releases.' if mouse_list else ''),
    }
    return [rows.get(m, ('', '')) for m in range(10)]


def tab(name, items, font, colour, height):
    cells = ''.join('\n        <Label text=%s font="%d" textcolor="%s" mouse="false"/>' % (quoteattr(t), font, colour)
                    for t in items)
    return '      <TabLayout name="%s" height="%d">%s\n      </TabLayout>\n' % (name, height, cells)


def edit(name, visible):
    return ('        <Edit name="%s"%s height="40" font="2" textpadding="14,0,14,0" textcolor="%s" '
            'bkcolor="%s" bkimage="file=\'Image\\macroedit_field.png\' corner=\'4,4,4,6\'" />\n'
            % (name, '' if visible else ' visible="false"', TEXT, FIELD))


def axis_label(name, text):
    return ('        <Label name="%s" visible="false" text="%s" width="26" font="1" align="center" textcolor="%s" '
            'mouse="false"/>\n' % (name, text, ACCENT))


def layout(chip):
    name_hint, delay_hint = CHIPS[chip]
    s = '' if chip == 'generic' else '_' + chip
    mouse_list = chip != 'generic'
    table = modes(name_hint, delay_hint, mouse_list)
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           '<!-- Written by make_macroedit_layout.py for %s; edit the script. -->\n' % chip,
           '<Window size="420,222" caption="0,0,0,48" roundcorner="12,12">\n',
           '  <Font id="0" name="Tahoma" size="14" default="true"/>\n',
           '  <Font id="1" name="Tahoma" size="15" bold="true"/>\n',
           '  <Font id="2" name="Tahoma" size="17"/>\n',
           '  <Font id="3" name="Tahoma" size="12"/>\n',
           '  <Default name="Button" value="align=&quot;center&quot;"/>\n',
           '  <VerticalLayout bkimage="file=\'Image\\dialog_bk.png\' corner=\'14,14,14,14\'" inset="1,1,1,1">\n',
           '    <HorizontalLayout height="48" inset="22,10,8,4">\n',
           '      <VerticalLayout>\n',
           tab('mode_title' + s, [t for t, _ in table], 1, BRIGHT, 32),
           '      </VerticalLayout>\n',
           '      <Button name="btn_colse%s" width="32" height="32" normalimage="Image\\close_normal.png" '
           'hotimage="Image\\close_hot.png" pushedimage="Image\\close_pushed.png"/>\n' % s,
           '    </HorizontalLayout>\n',
           '    <VerticalLayout inset="22,2,22,0" childpadding="10">\n',
           tab('mode_hint' + s, [h for _, h in table], 3, DIM, 18),
           '      <Text name="waring_messgae%s" visible="false" text="Delete it? This cannot be undone." '
           'height="40" textpadding="54,10,0,0" textcolor="#FFC9D1DC" mouse="false" '
           'bkimage="file=\'Image\\msg_icon.png\' dest=\'0,0,40,40\'"/>\n' % s,
           '      <HorizontalLayout height="40" childpadding="8">\n',
           axis_label('x_value_message' + s, 'X'),
           edit('result_value' + s, True),
           axis_label('y_value_message' + s, 'Y'),
           edit('result_value2' + s, False)]
    if mouse_list:
        out.append(
            '        <Combo name="result_mouse_combo%s" visible="false" height="40" dropboxsize="376,120" '
            'textpadding="14,0,30,0" textcolor="%s" text="Choose a button" '
            'normalimage="file=\'Image\\combo_normal.png\' corner=\'8,8,30,8\'" '
            'hotimage="file=\'Image\\combo_hot.png\' corner=\'8,8,30,8\'" '
            'pushedimage="file=\'Image\\combo_pushed.png\' corner=\'8,8,30,8\'" '
            'itemtextcolor="#FFC9D1DC" itemhottextcolor="#FFFFFFFF" itemselectedtextcolor="%s" '
            'itembkcolor="#FF161B24" itemhotbkcolor="#FF1F2733" itemselectedbkcolor="#FF14232B">\n'
            '          <ListLabelElement text="*054"/>\n'
            '          <ListLabelElement text="*055"/>\n'
            '          <ListLabelElement text="*056"/>\n'
            '        </Combo>\n' % (s, TEXT, ACCENT))
    out += ['      </HorizontalLayout>\n',
            '      <Control/>\n',
            '    </VerticalLayout>\n',
            '    <HorizontalLayout height="64" inset="22,8,22,20" childpadding="12">\n',
            '      <Control/>\n',
            '      <Button name="btn_cancel%s" text="*214" width="112" height="36" textcolor="#FFC9D1DC" '
            'hottextcolor="#FFFFFFFF" pushedtextcolor="#FFFFFFFF" '
            'normalimage="file=\'Image\\btn_secondary_normal.png\' corner=\'9,9,9,9\'" '
            'hotimage="file=\'Image\\btn_secondary_hot.png\' corner=\'9,9,9,9\'" '
            'pushedimage="file=\'Image\\btn_secondary_pushed.png\' corner=\'9,9,9,9\'"/>\n' % s,
            '      <Button name="btn_ok%s" text="*213" font="1" width="112" height="36" textcolor="#FF06222A" '
            'hottextcolor="#FF041A20" pushedtextcolor="#FF041A20" '
            'normalimage="file=\'Image\\btn_primary_normal.png\' corner=\'9,9,9,9\'" '
            'hotimage="file=\'Image\\btn_primary_hot.png\' corner=\'9,9,9,9\'" '
            'pushedimage="file=\'Image\\btn_primary_pushed.png\' corner=\'9,9,9,9\'"/>\n' % s,
            '    </HorizontalLayout>\n',
            '  </VerticalLayout>\n',
            '</Window>\n']
    return ''.join(out)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CHIPS:
        sys.exit('usage: make_macroedit_layout.py {%s} OUTPUT' % ','.join(CHIPS))
    with open(sys.argv[2], 'w', encoding='utf-8', newline='\n') as f:
        f.write(layout(sys.argv[1]))


if __name__ == '__main__':
    main()
