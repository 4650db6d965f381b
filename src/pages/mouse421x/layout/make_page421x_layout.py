#!/usr/bin/env python3
"""Writes the layout of one 421x mouse page ("XML/MousePage_<suffix>.xml") from the shared shape.

usage: make_page421x_layout.py SUFFIX OUTPUT
The three 421x pages share this shape; the chip suffix is in every name, and the chip decides how
many profiles the page has and which tabs follow the macro tab (page421x_groups).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page421x_groups  # noqa: E402

PROFILES = {'4217': 3, '4219': 3, '4230': 2}
# Which macro sub-page each chip's layout holds: 'File' (the store file) or 'Folder' (the library).
MACRO_PAGE = {'4217': 'File', '4219': 'File', '4230': 'File'}
# The container whose user data gives the button count.
BUTTON_PAGE = {'4230': 'profile1_page_%s'}

DPI_STEPS = [400, 800, 1200, 1600, 2000, 2400, 3200, 4000, 4800, 6400, 8000, 10000, 12000, 16000]
RATES = ['125 Hz', '250 Hz', '500 Hz', '1000 Hz']
BUTTONS = ['*054', '*055', '*056', '*078', '*079', 'DPI button', 'Button 7', 'Button 8']
DIM = '#FF8D97A8'
TEXT = '#FFE6EAF0'
ACCENT = '#FF22D3EE'

TAB = ("normalimage=\"file='Image\\p421x_tab_normal.png' corner='10,10,10,10'\" "
       "hotimage=\"file='Image\\p421x_tab_hot.png' corner='10,10,10,10'\" "
       "pushedimage=\"file='Image\\p421x_tab_pushed.png' corner='10,10,10,10'\" "
       "textcolor=\"%s\" hottextcolor=\"#FFFFFFFF\" pushedtextcolor=\"%s\" font=\"3\"" % (DIM, ACCENT))
CARD = "bkimage=\"file='Image\\p421x_card.png' corner='14,14,14,14'\""
RADIO = ("normalimage=\"file='Image\\p421x_radio_normal.png' dest='0,7,22,29'\" "
         "hotimage=\"file='Image\\p421x_radio_hot.png' dest='0,7,22,29'\" "
         "selectedimage=\"file='Image\\p421x_radio_selected.png' dest='0,7,22,29'\" "
         "disabledimage=\"file='Image\\p421x_radio_disabled.png' dest='0,7,22,29'\" disabledtextcolor=\"#FF4A5566\" "
         "textpadding=\"28,0,0,0\" align=\"left\" textcolor=\"%s\" selectedtextcolor=\"%s\"" % (TEXT, ACCENT))
SLIDER = ("bkimage=\"file='Image\\p421x_slider_track.png' corner='4,3,4,3' dest='0,11,10000,19'\" "
          "foreimage=\"file='Image\\p421x_slider_fore.png' corner='4,3,4,3' dest='0,11,10000,19'\" "
          "thumbimage=\"Image\\p421x_thumb_normal.png\" thumbhotimage=\"Image\\p421x_thumb_hot.png\" "
          "thumbpushedimage=\"Image\\p421x_thumb_hot.png\" thumbsize=\"18,18\"")


def section_bar(s, profiles):
    out = ['      <HorizontalLayout height="40" childpadding="8">']
    for n in range(1, profiles + 1):
        out.append('        <Button name="profile%d_%s" text="*%d" width="120" %s/>' % (n, s, 118 + n, TAB))
    out.append('        <Button name="profile_%s" text="Profiles" width="120" visible="false" %s/>' % (s, TAB))
    out.append('        <Control/>')
    for name, text in (('macro_manager', 'Macros'), ('advanced_Settings', 'Advanced'), ('led_Settings', 'Lighting')):
        out.append('        <Button name="%s_%s" text="%s" width="120" %s/>' % (name, s, text, TAB))
    out.append('        <Button name="fire_macro_Settings_%s" text="Rapid fire" width="120" %s/>' % (s, TAB))
    out.append('      </HorizontalLayout>')
    return out


def button_column(s):
    out = ['        <VerticalLayout width="300" inset="18,16,18,16" %s>' % CARD,
           '          <Label text="Buttons" font="1" height="26" textcolor="%s"/>' % TEXT,
           '          <Control height="220" bkimage="file=\'Image\\p421x_mouse.png\' dest=\'50,0,202,220\'"/>',
           '          <VerticalLayout name="%s" userdata="%d" childpadding="2">'
           % (BUTTON_PAGE.get(s, 'profile_page_%s') % s, len(BUTTONS))]
    for n, text in enumerate(BUTTONS, 1):
        out.append('            <Button name="profile_key_%s_%d" text="%s" height="30" align="left" '
                   'textpadding="12,0,0,0" textcolor="%s" bordercolor="#FF2A3443" bordersize="1"/>'
                   % (s, n, text, TEXT))
    out += ['          </VerticalLayout>', '        </VerticalLayout>']
    return out


def dpi_card(s):
    steps = ''.join('%d,' % v for v in DPI_STEPS)
    out = ['          <VerticalLayout %s inset="20,14,20,14" childpadding="4">' % CARD,
           '            <HorizontalLayout height="34">',
           '              <Label text="DPI levels" font="1" textcolor="%s"/>' % TEXT,
           '              <Label text="Levels in use" width="110" align="right" textpadding="0,0,10,0" '
           'textcolor="%s"/>' % DIM,
           '              <Combo name="result_DPI_count_setting_%s" width="120" dropboxsize="120,200">' % s]
    for n in range(1, 8):
        out.append('                <ListLabelElement text="%d"/>' % n)
    out += ['              </Combo>', '            </HorizontalLayout>']
    for n in range(1, 8):
        user = ' userdata="%s"' % steps if n == 1 else ''
        out += ['            <HorizontalLayout height="36" childpadding="14">',
                '              <Option name="result_DPI%d_check_%s" group="dpi_level_%s" text="Level %d" width="90" %s/>'
                % (n, s, s, n, RADIO),
                '              <Slider name="result_DPI%d_slider_%s" min="0" max="%d" %s/>'
                % (n, s, len(DPI_STEPS) - 1, SLIDER),
                '              <Edit name="result_DPI%d_edit_%s" width="72" height="28" padding="0,4,0,4" readonly="true" '
                'align="center" textcolor="%s" bkcolor="#FF10141A" bordercolor="#FF2A3443" bordersize="1"%s/>'
                % (n, s, TEXT, user),
                '              <Button name="result_DPI%d_color_%s" width="28" height="28" padding="0,4,0,4" '
                'bordercolor="#FF3A4556" bordersize="2" bkcolor="#FFFF0000"/>' % (n, s),
                '            </HorizontalLayout>']
    out.append('          </VerticalLayout>')
    return out


def rate_card(s):
    out = ['          <VerticalLayout height="150" %s inset="20,12,20,12" childpadding="6">' % CARD,
           '            <Label text="Report rate" font="1" height="24" textcolor="%s"/>' % TEXT,
           '            <HorizontalLayout height="48" childpadding="18">']
    for n in range(1, 5):
        out.append('              <Button name="result_report_icon_rate%d_%s" width="64" height="48" '
                   'normalimage="Image\\p421x_rate%d_off.png" pushedimage="Image\\p421x_rate%d_on.png"/>'
                   % (n, s, n, n))
        out.append('              <Control width="22"/>')
    out += ['            </HorizontalLayout>', '            <HorizontalLayout height="36" childpadding="18">']
    for n, text in enumerate(RATES, 1):
        out.append('              <Option name="result_report_rate%d_%s" group="report_rate_%s" text="%s" '
                   'width="104" %s/>' % (n, s, s, text, RADIO))
    out += ['            </HorizontalLayout>', '          </VerticalLayout>']
    return out


def layout(s, profiles):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Window>',
           '  <VerticalLayout name="device_Mouse_%s_page" inset="18,14,18,14" childpadding="12">' % s]
    out += ['    <VerticalLayout childpadding="12">']
    out += section_bar(s, profiles)
    out += ['      <TabLayout name="Setting_switch_%s" selectedid="0">' % s,
            '        <HorizontalLayout childpadding="14">']
    out += button_column(s)
    out += ['        <VerticalLayout childpadding="12">']
    out += dpi_card(s)
    out += rate_card(s)
    out += ['          <HorizontalLayout height="20">',
            '            <Control/>',
            '            <Button name="web_data_%s" text="Support website" width="160" align="right" '
            'userdata="https://www.example.com/" textcolor="%s" hottextcolor="%s"/>' % (s, DIM, ACCENT),
            '          </HorizontalLayout>',
            '        </VerticalLayout>',
            '        </HorizontalLayout>',
            '        <VerticalLayout %s inset="20,14,20,14"><MacroSetting%sPage_%s name="macro_page_%s"/></VerticalLayout>'
            % (CARD, MACRO_PAGE[s], s, s)]
    out += page421x_groups.tabs(s, {'card': CARD, 'radio': RADIO, 'slider': SLIDER})
    out += ['      </TabLayout>', '    </VerticalLayout>', '  </VerticalLayout>', '</Window>', '']
    return '\n'.join(out)


if __name__ == '__main__':
    suffix, output = sys.argv[1], sys.argv[2]
    with open(output, 'w', encoding='utf-8') as f:
        f.write(layout(suffix, PROFILES[suffix]))
