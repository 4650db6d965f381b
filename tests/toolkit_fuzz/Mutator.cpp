/*
 * Turns a seed document into a damaged or extreme one by a few random edits in a row. Mutate
 * copies the seed and passes the copy through MutateOnce, which picks one kind of edit: on raw
 * bytes, on ranges, on nesting, or on attributes and tags found by plain text search. Nothing is
 * parsed, so the edits also work on text that earlier ones have already broken.
 */
#include "Mutator.h"

#include <algorithm>
#include <iterator>

namespace {

// Fragments that push a reader, a builder or a language table towards its edges.
const char* const kFragments[] = {
    "<", ">", "/>", "</", "\"", "'", "=", "&", "&amp;", "&lt;", "&quot;", "&#0;", "&#x10FFFF;", "&#xD800;", "&bogus;",
    "<!--", "-->", "<![CDATA[x]]>", "<?xml version=\"1.0\" encoding=\"utf-16\"?>", "<!DOCTYPE a [<!ENTITY e \"x\">]>",
    "\xEF\xBB\xBF", "\xFF\xFE", "\xC3", "\xED\xA0\x80", "" /* a NUL byte */,
    "<Button name=\"b\" text=\"*088\"/>", "<VerticalLayout>", "</VerticalLayout>",
    "<HorizontalLayout inset=\"1,2,3,4\">",
    "<TabLayout selectedid=\"99\">", "<List itemshowhtml=\"true\"><ListLabelElement text=\"{i a.png 0 5}\"/></List>",
    "<Combo><ListLabelElement/><Label/></Combo>", "<TreeView><TreeNode><TreeNode/></TreeNode></TreeView>",
    "<Slider min=\"10\" max=\"-10\" value=\"99999\"/>", "<Edit maxchar=\"-1\" usernumberonly=\"true\"/>",
    "<Font id=\"-3\" name=\"\" size=\"99999999\"/>", "<Font id=\"2147483647\" size=\"-1\"/>",
    "<Default name=\"Button\" value=\"bkcolor=&quot;#FF&quot; pos='1,2\"/>", "<Custom><Label/></Custom>",
    "<Unknown a=\"b\"><Label/></Unknown>", "<Text id=\"%{1}\" value=\"%{1}\"/>", "<Text id=\"\" value=\"\"/>",
    " pos=\"-2147483648,0,2147483647,5\"", " width=\"-50\"", " height=\"99999999\"", " bkcolor=\"#GG000000\"",
    " bkcolor=\"0x\"", " font=\"-7\"", " float=\"true\"", " visible=\"false\"", " padding=\"1,2\"",
    " bkimage=\"file='missing.png' corner='9999,-1,5,5' source='5,5,1,1' fade='-9'\"", " childpadding=\"-9\"",
    " size=\"0,0\"", " size=\"100000,100000\"", " caption=\"0,0,0,99999\"", " roundcorner=\"-5,-5\"",
    " text=\"{x 2147483647}<x -5>{i}\"", " name=\"\"", " group=\"g\" selected=\"true\"",
};

// Attribute values that stay well-formed XML but push numbers, colours, images and markup to their edges.
const char* const kValues[] = {
    "", "0", "-1", "2147483647", "-2147483648", "99999999", "1,2", "1,2,3,4", "-5,-5,-5,-5", "0,0,0,0",
    "2147483647,2147483647,2147483647,2147483647", "#FF", "#GGGGGGGG", "0x00000000", "#80FF0000", "true", "TRUE",
    "false", "left", "center", "vcenter", "*088", "%{1}%{2", "{x 9999}{i Image\\icons.png 18 17}<x -1>{i a 0 0}",
    "file='x.png' corner='1,1,1,1' dest='-9,-9,99999,99999' fade='128'", "file=''", "Image\\missing.png",
    "align=&quot;left&quot; width=&quot;-3&quot;", "a='", "&amp;&lt;&gt;&quot;&apos;",
};

}  // namespace

void Mutator::MutateOnce(std::string& text, size_t maxBytes) {
    // Of the ten numbers, 7 and 8 both replace an attribute value, so that edit comes up twice as
    // often as the others. 6 has no case of its own and ends in the default.
    switch (Below(10)) {
    case 0:   // flip bytes
        // The mask runs from 1 to 255 and is never 0, so each step really changes the byte it
        // hits.
        for (size_t n = 1 + Below(8); n > 0 && !text.empty(); --n)
            text[Below(text.size())] ^= static_cast<char>(1 + Below(255));
        break;
    case 1:   // cut the tail
        // The new length runs from 0 to the full size, so the text may vanish altogether or stay
        // whole.
        text.resize(Below(text.size() + 1));
        break;
    case 2: {   // splice a fragment in
        const std::string fragment = kFragments[Below(std::size(kFragments))];
        // A fragment made from a C string cannot contain a NUL byte, so an empty one is inserted
        // as a single NUL.
        text.insert(Below(text.size() + 1), fragment.empty() ? std::string(1, '\0') : fragment);
        break;
    }
    case 3: {   // delete a range
        const size_t at = Below(text.size() + 1);
        // The length is limited to what follows the start: with 10 bytes and a start at 4, between
        // 0 and 6 bytes go.
        text.erase(at, Below(text.size() - at + 1));
        break;
    }
    case 4: {   // repeat a range until the text is large
        const size_t at = Below(text.size() + 1);
        // A start at the very end gives an empty range. The loop below checks for that, as adding
        // nothing would never reach the target.
        const std::string range = text.substr(at, 1 + Below(64));
        const size_t target = std::min(maxBytes, text.size() * (2 + Below(16)));
        std::string grown = text.substr(0, at);
        while (!range.empty() && grown.size() + range.size() < target) grown += range;
        // The tail begins with the original range, so the copies stand before it. With 100 bytes,
        // a start at 40, a range of 10 and a target of 300, the front grows from 40 to 290 bytes
        // and the last 60 follow.
        text = grown + text.substr(at);
        break;
    }
    case 5: {   // wrap in deep nesting
        const size_t depth = 1 + Below(400);
        std::string open, close;
        for (size_t i = 0; i < depth; ++i) {
            open += "<VerticalLayout>";
            close += "</VerticalLayout>";
        }
        text = open + text + close;
        break;
    }
    case 7:
    case 8: {   // replace an attribute value: the document stays well-formed
        // The search starts at a random place and does not wrap round, so the text stays unchanged
        // when no attribute follows.
        const size_t open = text.find("=\"", Below(text.size() + 1));
        if (open == std::string::npos) break;
        const size_t close = text.find('"', open + 2);
        if (close == std::string::npos) break;
        // Only what lies between the quotes is replaced: in a="xy" the match is at 1 and the
        // closing quote at 5, so 5 - 1 - 2 = 2 characters go. The entries of kValues therefore
        // contain no plain double quote.
        text.replace(open + 2, close - open - 2, kValues[Below(std::size(kValues))]);
        break;
    }
    case 9: {   // add a well-formed element after the end of a tag
        const size_t end = text.find('>', Below(text.size() + 1));
        if (end == std::string::npos) break;
        const std::string fragment = kFragments[Below(std::size(kFragments))];
        // Lets through only fragments that begin with "<" and end with "/>". The size is tested
        // first, because front and substr need those characters to exist.
        if (fragment.size() > 2 && fragment.front() == '<' && fragment.substr(fragment.size() - 2) == "/>")
            text.insert(end + 1, fragment);
        break;
    }
    default:   // swap two bytes far apart
        // Both places may turn out to be the same, which leaves the text as it was.
        if (text.size() > 1) std::swap(text[Below(text.size())], text[Below(text.size())]);
        break;
    }
}

std::string Mutator::Mutate(const std::string& seed, size_t maxBytes) {
    std::string text = seed;
    // One to four edits, each working on the result of the one before. Some find nothing to
    // change, so the result can equal the seed.
    for (size_t n = 1 + Below(4); n > 0; --n) MutateOnce(text, maxBytes);
    return text;
}
